#include "frmLocalizaEmpenho.h"

#include "annexes/annex14/ListaAnexo14.h"
#include "shell/Estado.h"

frmLocalizaEmpenho::frmLocalizaEmpenho(QWidget* pai)
    : LocalizaEmpenho(
          [](const QString& credor, const QString& nota) {
              return Anexo14::ConsultaLocalizaEmpenho(Estado().BimReferenciaAtual, credor, nota);
          },
          25, pai)
{
}
