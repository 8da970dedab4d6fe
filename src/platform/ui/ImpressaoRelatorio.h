#pragma once

#include "platform/Relatorio.h"

#include <functional>

class QWidget;
class QTextDocument;

// Where a rendered report goes: the print preview (with saving as PDF), the
// printer with a number of copies, or a PDF file.
namespace ImpressaoRelatorio {

enum class Destino { Tela, Impressora };

// Shows or prints the report. Throws Erro when there is no printer or the
// printer refuses the job.
void Executa(const RelatorioGerado& relatorio, Destino destino, int copias, QWidget* pai = nullptr);
// Writes the report as a PDF file. Throws Erro when the file cannot be written.
void GravaPdf(const RelatorioGerado& relatorio, const QString& caminho);

// The page laid out as it prints (A4, margins, orientation).
void PreparaDocumento(QTextDocument& documento, const RelatorioGerado& relatorio);

// Tests replace the output: the hook gets each report instead of the preview
// or the printer. Answers the previous hook; an empty one restores the real output.
using Saida = std::function<void(const RelatorioGerado&, Destino, int copias)>;
Saida InstalaSaida(Saida saida);

} // namespace ImpressaoRelatorio
