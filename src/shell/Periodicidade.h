#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The optionality page: which annexes the body's kind of menu lists and how
// often each is due, written as an HTML page into RelatoriosGerados and opened
// with the desktop's own handler (Desktop::AbreArquivo, which tests replace).

struct Sessao;

namespace Periodicidade {

// The text for a tabMenu.Bimestre value (trimmed): "Bimestral", "Quadrimestral",
// "Semestral", "&Uacute;ltimo Bimestre", " - " for the empty text; nothing for
// any other value or a null.
std::optional<QString> TextoPeriodicidade(const QVariant& bimestre);

// The page's lines, read from the session's body database. Throws on a database error.
QStringList LinhasRelatorio(const Sessao& sessao);

// Where the page is written: <program folder>/RelatoriosGerados/RelatorioOpcionalidade.htm.
QString CaminhoRelatorio();

// Writes the page anew (UTF-8, lines ended by CR LF); answers its path.
// Throws Erro when it cannot be written.
QString GravaRelatorio(const Sessao& sessao);

} // namespace Periodicidade

// The main window's "Mostrar Opcionalidade" choice (MostraRelatorioOpcionalidade of
// shell/ui/ExecutaRelatorio.h) writes the page and opens it; these are its boxes.
inline const QString TextoErroOpcionalidade =
    QStringLiteral("Erro ao gerar o relatório de opcionalidade.");
QString TextoOpcionalidadeNaoAberta(const QString& caminho);
