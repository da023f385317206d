#pragma once

#include "framework/application.h"

// The module's application. It adds nothing to the framework's start-up and shut-down.
class COrvaneApp : public CWinApp {
 public:
  COrvaneApp();
  ~COrvaneApp() override;

  static const MessageMap* GetThisMessageMap();
  [[nodiscard]] const MessageMap* GetMessageMap() const override;

  BOOL InitInstance() override;
  int ExitInstance() override;
};

// Built before InitInstance and destroyed after ExitInstance.
extern COrvaneApp& theApp;
