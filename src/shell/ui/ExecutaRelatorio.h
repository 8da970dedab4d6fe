#pragma once

#include "platform/ui/ImpressaoRelatorio.h"

#include <QString>

class QWidget;

// Renders a template of the body folder and shows or prints it in one call;
// a failure shows the error box with the caller's context text and answers false.
bool ExecutaRelatorio(const QString& modelo, const ValoresRelatorio& valores,
                      ImpressaoRelatorio::Destino destino, int copias, const QString& contextoErro,
                      QWidget* pai = nullptr);

// The bodies list (OrgaosJurisdicionados.rpt) straight to the printer, one copy:
// the print buttons of the person lookup and of the published-bodies window.
void ImprimeOrgaosJurisdicionados(QWidget* pai = nullptr);
// The problems list as the problems window last wrote it into tabProblemas
// (problemas.rpt), in the preview, with the open period and the body's name.
void ImprimeProblemas(QWidget* pai = nullptr);

// Opens the reports window, by name, for a report key ("Anexo 14 (Pagamentos)").
void AbreJanelaRelatorio(const QString& chave);

// The main window's "Mostrar Opcionalidade" choice: writes the session's
// optionality page and opens it. A failure shows the error box; the program goes on.
void MostraRelatorioOpcionalidade();
