#include "frmLocalizaEmpenho.h"

#include "annexes/annex14/ListaAnexo14.h"
#include "shell/Sessao.h"

frmLocalizaEmpenho::frmLocalizaEmpenho(QWidget* pai)
    : LocalizaEmpenho(
          [](const QString& credor, const QString& nota) {
              return Anexo14::ConsultaLocalizaEmpenho(SessaoAtual().banco,
                                                      SessaoAtual().chavePeriodo(), credor, nota);
          },
          25, pai)
{
}
