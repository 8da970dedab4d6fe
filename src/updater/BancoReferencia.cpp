/*
 * Builds a new database from the program folder's SQL scripts: first tables and views, one
 * statement per file, then rows, one statement per line. Both passes share one transaction,
 * confirmed only after the last script has run. A failing statement is thrown again with its file
 * and line added to the text.
 */
#include "BancoReferencia.h"

#include "platform/Arquivos.h"
#include "provisioning/Orgaos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void falhaScript(const QString& arquivo, int linha, const Erro& e)
{
    throw Erro(e.origem(), e.numero(),
               QStringLiteral("%1 (arquivo %2, linha %3)")
                   .arg(e.descricao(), QDir::toNativeSeparators(arquivo))
                   .arg(linha));
}

// A missing folder is an error; a folder without .sql files just gives an empty list.
QStringList arquivosSql(const QString& pasta)
{
    if (!QFileInfo(pasta).isDir())
        throw Erro(QStringLiteral("Atualização"), 76,
                   QStringLiteral("Pasta de scripts não encontrada: %1")
                       .arg(QDir::toNativeSeparators(pasta)));
    QStringList r;
    for (const QString& a : Arquivos::ArquivosDaPasta(pasta))
        if (a.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive)) r << a;
    return r;
}

} // namespace

Banco CriaBancoReferencia(const QString& pastaPrograma, const QString& arquivo)
{
    // A file left from an earlier run would bring its old tables and rows into the new database.
    QFile::remove(arquivo);
    Banco b = Banco::abre(arquivo);
    const QDir programa(pastaPrograma);
    Transacao t(b);
    // One statement a file; its lines are joined with nothing between them.
    for (const QString& a :
         arquivosSql(programa.filePath(QStringLiteral("ScriptSQL/CreateTable")))) {
        const QStringList linhas = Orgaos::LeLinhasScript(a);
        QString texto;
        for (int i = 0; i < linhas.size(); ++i)
            texto += i == 0 ? Orgaos::RemoveMarcaBOM(linhas[i]) : linhas[i];
        // A view's script holds only the query, so CREATE VIEW and the name taken from the file
        // name are put in front.
        const QString visao = Orgaos::NomeVisao(QFileInfo(a).fileName());
        try {
            if (visao.isEmpty())
                b.executa(texto);
            else
                b.executa(QStringLiteral("CREATE VIEW [") + Identificador(visao) +
                          QStringLiteral("] AS ") + texto);
        } catch (const Erro& e) {
            falhaScript(a, 1, e);
        }
    }
    // One statement a line.
    for (const QString& a : arquivosSql(programa.filePath(QStringLiteral("ScriptSQL/Insert")))) {
        const QStringList linhas = Orgaos::LeLinhasScript(a);
        for (int i = 0; i < linhas.size(); ++i) {
            const QString comando = Orgaos::RemoveMarcaBOM(linhas[i]);
            if (comando.trimmed().isEmpty()) continue;
            try {
                b.executa(comando);
            } catch (const Erro& e) {
                falhaScript(a, i + 1, e);
            }
        }
    }
    t.confirma();
    return b;
}
