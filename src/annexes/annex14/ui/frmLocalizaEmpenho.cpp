/*
 * Supplies the inherited search window with Annex 14's own query, reading the current session at
 * each search, not once at construction.
 */
#include "frmLocalizaEmpenho.h"

#include "annexes/annex14/ListaAnexo14.h"
#include "shell/Sessao.h"

frmLocalizaEmpenho::frmLocalizaEmpenho(QWidget* pai)
    : LocalizaEmpenho(
          [](const QString& credor, const QString& nota) {
              const Sessao s = SessaoAtual();
              return Anexo14::ConsultaLocalizaEmpenho(s.banco, s.periodo, credor, nota);
          },
          25, pai)
{
}
