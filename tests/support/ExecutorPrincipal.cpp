// The main of each folder's test program (Executor.h).
#include "Executor.h"

int main(int argc, char** argv)
{
    return Executor::Executa(argc, argv);
}
