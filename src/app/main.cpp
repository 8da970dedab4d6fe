/*
 * Builds the application object and returns ExecutaPrograma's result as exit code.
 */
#include "app/Inicio.h"

#include "platform/ui/AplicacaoProtegida.h"

int main(int argc, char** argv)
{
    AplicacaoProtegida app(argc, argv);
    return ExecutaPrograma(app);
}
