#include <QApplication>
#include <QFont>
#include <cstdio>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Looks for leaks once the application is gone but before the statics go. A static's destructor
// can end a helper thread (the keyring worker's), and a thread that ends while the leak checker
// has stopped the process can crash the checker.
static void checkForLeaks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

// The run on an X server is skipped (CTest's code 77) where there is no X server to run on.
constexpr int kSkipped = 77;

int main(int argc, char** argv) {
    int result = 0;
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
            fprintf(stderr, "No X server (DISPLAY is not set): skipped.\n");
            return kSkipped;
        }
        QApplication app(argc, argv);
        // One installed font for every test, so measured text sizes repeat from machine to machine.
        QFont font("Noto Sans CJK SC");
        font.setPixelSize(17);
        QApplication::setFont(font);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    checkForLeaks();
    return result;
}
