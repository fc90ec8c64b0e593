// The entry point of the helper programs. They set no result code.
#include "helpers/HelperMain.h"

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) {
#else
int main(int argc, char* argv[]) {
#endif
    helpers::RunHelper(helpers::ProgramCommandLine(argc, argv));
    return 0;
}
