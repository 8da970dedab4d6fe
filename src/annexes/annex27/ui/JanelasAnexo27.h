#pragma once

#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/JanelaAnexo.h"

#include <QString>
#include <functional>

struct EstadoTexto;
class QHBoxLayout;
class QPushButton;
class QWidget;

// What the Annex 27 windows share: the code lookup, the copy from the latest
// earlier period and their buttons.
namespace JanelasAnexo27 {

// Shows the generic lookup over a code table (of the open period when the table
// keeps periods); answers the choice as "code-description", empty for none,
// and the code and description apart.
QString ConsultaCodigo(QWidget* pai, const QString& tabela, const QString& titulo,
                       QString* codigo = nullptr, QString* descricao = nullptr);

// The copy of the table's latest earlier period into the open one: the notice
// when there is none, the replace question when the grid shows rows, then the
// window's own question (when given), the copy in one transaction and the grid
// read again. Answers whether rows were copied.
bool CopiaDoPeriodoAnterior(const Sessao& sessao, GradeRegistro& grade, const QString& tabela,
                            const QString& perguntaExtra = {});

// A date cell takes digits, and a "/" comes after the day and the month.
void FiltraTeclaDataDigitada(EstadoTexto& estado, int& codigo);

// Register columns shown otherwise than stored: the CPF punctuated, stored as its
// digits; a date typed and shown as its text; a code chosen as "code-description",
// stored as its first n characters.
GradeRegistro::Coluna ComCpf(GradeRegistro::Coluna coluna);
GradeRegistro::Coluna ComData(GradeRegistro::Coluna coluna);
GradeRegistro::Coluna ComCodigo(GradeRegistro::Coluna coluna, int n);

// The life cycle's description of an Annex 27 window (help 10027; rows stored one by one).
JanelaAnexo::Definicao Janela(const QString& nome, const QString& titulo, QSize tamanho);
// The style of a register's key cells, shown pale yellow.
inline const QString EstiloAmarelo = QStringLiteral("Amarelo");
// The grid "GridAnexo" of an Annex 27 register over its rows of the session's period, with
// the key cells' style and the question before a row's delete.
GradeRegistro* GradeDoRegistro(const Sessao& sessao, const DefinicaoRegistro& definicao,
                               const QList<GradeRegistro::Coluna>& colunas, QWidget* pai);
// "&Importar do Bimestre Anterior" and "E&xcluir" beside the standard buttons.
void BotoesRegistro(QWidget& janela, QHBoxLayout& botoes, GradeRegistro& grade,
                    const std::function<void()>& importar);

// The Annex 27 windows and its two import windows, in the window registry.
void RegistraJanelasAnexo27();

} // namespace JanelasAnexo27
