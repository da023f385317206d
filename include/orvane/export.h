/* Marks what the library exports. Everything else in it is hidden. */
#pragma once

#if !defined(_WIN32)
#define ORVANE_API __attribute__((visibility("default")))
#elif defined(ORVANE_BUILDING)
#define ORVANE_API __declspec(dllexport)
#else
#define ORVANE_API __declspec(dllimport)
#endif

#if defined(__cplusplus) && __cplusplus >= 201703L
#define ORVANE_NODISCARD [[nodiscard]]
#else
#define ORVANE_NODISCARD
#endif
