// The base classes of a module's application object.
#pragma once

#include "platform/system.h"

class CCmdTarget;

// A class's handlers end with an entry that has none.
struct MessageMapEntry {
  UINT message = 0;
  void (CCmdTarget::*handler)() = nullptr;
};

// What a class does not handle is left to its base's map.
struct MessageMap {
  const MessageMap* (*getBaseMap)();  // null in the root class
  const MessageMapEntry* entries;
};

inline constexpr MessageMapEntry kNoMessageHandlers[1] = {};

class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
  virtual ~CObject() = default;
};

class CCmdTarget : public CObject {
 public:
  static const MessageMap* GetThisMessageMap();
  [[nodiscard]] virtual const MessageMap* GetMessageMap() const;
};

class CWinThread : public CCmdTarget {
 public:
  // Start-up. FALSE makes the load fail.
  virtual BOOL InitInstance() = 0;

  // Shut-down, which also follows a failed start-up. Returns an exit code.
  virtual int ExitInstance() = 0;
};

// A module has one, in static storage. It is registered in the module's state while it lives.
class CWinApp : public CWinThread {
 public:
  // The name may be null; otherwise it has to outlive the object.
  explicit CWinApp(const WCHAR* appName);
  ~CWinApp() override;

  static const MessageMap* GetThisMessageMap();
  [[nodiscard]] const MessageMap* GetMessageMap() const override;

  // Makes the module's satellite, if it has one, the resource source. Returns TRUE.
  BOOL InitInstance() override;

  // Gives the satellite up again. Returns 0.
  int ExitInstance() override;

  const WCHAR* const m_pszAppName;

 private:
  HINSTANCE m_hSatellite = nullptr;
};
