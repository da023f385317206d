#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A fixture that runs each test with an empty folder of its own as the current directory.
class InScratchFolder : public testing::Test {
 protected:
  InScratchFolder() {
    std::filesystem::create_directory(m_folder);
    std::filesystem::current_path(m_folder);
  }

  ~InScratchFolder() override {
    std::filesystem::current_path(m_previous);
    std::filesystem::remove_all(m_folder);
  }

  static std::string Read(const char* name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  static void Write(const char* name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }

 private:
  std::filesystem::path m_previous = std::filesystem::current_path();
  std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                   ("orvane-test-" + std::to_string(std::random_device()()));
};
