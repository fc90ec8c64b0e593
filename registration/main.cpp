// hatori: registers a component file that an installer has put on the machine and counts its
// use; started with the file's path, it shows nothing and ends when done.
#include "registration/ComponentRegistration.h"
#include "registration/common/HelperText.h"

namespace {

int Run(int argc, helpers::Char** argv) {
    const auto system = registration::MachineComponentSystem();
    registration::RunComponentRegistration(helpers::ProgramCommandLine(argc, argv), *system);
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) { return Run(argc, argv); }
#else
int main(int argc, char* argv[]) { return Run(argc, argv); }
#endif
