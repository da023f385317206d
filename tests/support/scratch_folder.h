#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// An empty folder that is the current directory for as long as the object lives.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::filesystem::create_directory(m_folder);
    std::filesystem::current_path(m_folder);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::filesystem::current_path(m_previous);
    std::filesystem::remove_all(m_folder);
  }

 private:
  std::filesystem::path m_previous = std::filesystem::current_path();
  std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                   ("orvane-test-" + std::to_string(std::random_device()()));
};

// A fixture that runs each test in one.
class InScratchFolder : public testing::Test {
 protected:
  static std::string Read(const char* name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  static void Write(const char* name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }

 private:
  ScratchFolder m_folder;
};
