#pragma once
// A sample of analytics events straight to the SDK; nothing in the game calls it.

class QFirebase {
public:
    static void Init();
};
