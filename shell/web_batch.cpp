#include "shell/batch_run.h"

// `vorin design` built for node, to compare the web build's numbers with the desktop's.
int main(int argc, char** argv) { return shell::batch_main(argc, argv); }
