// The editor's entry: the window kit on Qt, start-up, the message loop and
// shutdown. The command line is not used: the editor always starts with a new
// untitled image.

#include <cstdio>

#include "app/startup.h"
#include "platform/kit/host_application.h"

int main(int argc, char** argv) {
    kit::HostApplication host(argc, argv);
    Application app;
    if (!app.start()) {
        std::fprintf(stderr, "ralmina: the main window could not be created\n");
        return 1;
    }
    return app.run();
}
