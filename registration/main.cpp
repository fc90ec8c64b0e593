// hatori: registers a component file that an installer has put on the machine and counts its
// use; started with the file's path, it shows nothing and ends when done.
#include "helpers/HelperMain.h"
#include "registration/ComponentRegistration.h"

void helpers::RunHelper(const Text& commandLine) {
    registration::RunComponentRegistration(commandLine, *registration::MachineComponentSystem());
}
