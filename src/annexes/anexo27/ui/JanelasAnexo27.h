#pragma once

#include <QString>
#include <functional>

struct EstadoTexto;
class GradeRegistro;
class QPushButton;
class QWidget;

// What the Annex 27 windows share: the code lookup, the copy from the latest
// earlier period and their buttons.
namespace JanelasAnexo27 {

// Shows the generic lookup over a code table (of the open period when the table
// keeps periods); answers the choice as "code-description", empty for none,
// and the code and description apart.
QString ConsultaCodigo(QWidget* pai, const QString& tabela, const QString& titulo, QString* codigo = nullptr,
                       QString* descricao = nullptr);

// The copy of the table's latest earlier period into the open one: the notice
// when there is none, the replace question when the grid shows rows, then the
// window's own question (when given), the copy in one transaction and the grid
// read again. Answers whether rows were copied.
bool CopiaDoPeriodoAnterior(GradeRegistro& grade, const QString& tabela, const QString& perguntaExtra = {});

// "&Importar do Bimestre Anterior", "&Ajuda", "E&xcluir", "&Gravar", "&Fechar"
// under the grid, wired to the grid; the close button runs `fechar`.
void MontaJanela(QWidget& janela, GradeRegistro& grade, const std::function<void()>& importar,
                 const std::function<void()>& fechar, QWidget* acima = nullptr);

// A date cell takes digits, and a "/" comes after the day and the month.
void FiltraTeclaDataDigitada(EstadoTexto& estado, int& codigo);

void RegistraJanelasAnexo27();

} // namespace JanelasAnexo27
