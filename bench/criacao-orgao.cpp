// criacao-orgao: a body database made by the program's creation code from the
// script folders, against the sqlite3 shell running the same scripts in one
// transaction on a copy of the same template database.
#include "Medida.h"
#include "Programa.h"

#include "platform/Arquivos.h"
#include "provisioning/Orgaos.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

namespace {

// The statements of the script folders as one input of the shell, each file
// read as the creation reads it.
QByteArray scriptDoShell(const ProgramaTeste& p)
{
    // One transaction around the whole script spares the shell a commit for each statement.
    QString texto = QStringLiteral("BEGIN;\n");
    // Tables and views come before the Insert folder, whose statements need the tables to exist.
    for (const QString& arquivo :
         Arquivos::ArquivosDaPasta(p.caminho(QStringLiteral("ScriptSQL/CreateTable")))) {
        QString comando = Orgaos::JuntaLinhasDDL(Orgaos::LeLinhasScript(arquivo));
        // For a view, the file's text is only the body of the statement, so the CREATE VIEW head
        // is put before it. An empty name means that the text is run as it stands.
        const QString visao = Orgaos::NomeVisao(QFileInfo(arquivo).fileName());
        if (!visao.isEmpty())
            comando = QStringLiteral("CREATE VIEW [") + visao + QStringLiteral("] AS ") + comando;
        texto += comando + QStringLiteral(";\n");
    }
    for (const QString& arquivo :
         Arquivos::ArquivosDaPasta(p.caminho(QStringLiteral("ScriptSQL/Insert")))) {
        // Here every line is a statement of its own, unlike the files above, whose lines are
        // joined into one.
        for (const QString& linha : Orgaos::LeLinhasScript(arquivo)) {
            // A byte order mark left at the start of a line would be a syntax error in the shell.
            // Lines that are blank once it is gone are dropped.
            const QString comando = Orgaos::RemoveMarcaBOM(linha);
            if (!comando.trimmed().isEmpty()) texto += comando + QStringLiteral(";\n");
        }
    }
    // The sqlite3 shell reads its input as UTF-8.
    return (texto + QStringLiteral("COMMIT;\n")).toUtf8();
}

// A registered body with its copy of the template folder, as the bodies window leaves it.
QString novaPasta(const ProgramaTeste& p)
{
    // Both sides draw from this one counter, so every run gets a fresh folder and code: BENCH1
    // with B1, then BENCH2 with B2. With 5 repetitions that makes 10 folders.
    static int n = 0;
    const QString pasta = QStringLiteral("BENCH%1").arg(++n);
    Estado().BancoData.executa(
        QStringLiteral("INSERT INTO OrgaosCad (Codigo_Lrf, Pasta_Dados) VALUES (?, ?)"),
        {QStringLiteral("B%1").arg(n), pasta});
    // The callers start timing only after this returns, so the copying is not measured.
    if (!Arquivos::CopiaPasta(p.caminho(QStringLiteral("data")), p.caminho(pasta)))
        throw std::runtime_error("cópia da pasta modelo");
    return pasta;
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "criacao-orgao", [](ProgramaTeste& p, MensagensGravadas& mensagens) {
            // Has to precede scriptDoShell, which reads the script folders.
            p.copiaScripts();
            const QString script = p.caminho(QStringLiteral("shell.sql"));
            {
                // The enclosing block closes the file, and so flushes it, before the first shell
                // run reads it.
                QFile f(script);
                if (!f.open(QIODevice::WriteOnly) || f.write(scriptDoShell(p)) < 0)
                    throw std::runtime_error("script do shell");
            }
            auto nossa = [&] {
                const QString pasta = novaPasta(p);
                bool ok = false;
                const double s = Medida::cronometra([&] {
                    ok = Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData, pasta,
                                                     CaixasCriacaoTeste());
                });
                // The recorder lives through all runs, so a single message box, even with a
                // successful result, stops the benchmark and its text goes into the error.
                if (!ok || !mensagens.caixas.isEmpty())
                    throw std::runtime_error(qPrintable(
                        QStringLiteral("criação: ") + mensagens.textos().join(QLatin1Char('\n'))));
                return s;
            };
            auto referencia = [&] {
                // The copied template database is the one the shell opens, so its scripts run on
                // top of what the template already holds.
                const QString banco = p.caminho(novaPasta(p) + QLatin1Char('/') + NomeBancoPadrao);
                QProcess shell;
                shell.setStandardInputFile(script);
                const double s = Medida::cronometra([&] {
                    // With -bail the shell stops at the first failing statement, before reaching
                    // COMMIT.
                    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), banco});
                    // -1 waits without limit; the default would give up after 30 seconds.
                    shell.waitForFinished(-1);
                });
                // Checked outside the timing; a crash or a nonzero exit code ends the benchmark
                // with the shell's own error text.
                if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
                    throw std::runtime_error(qPrintable(
                        QStringLiteral("sqlite3: ") + shell.errorString() + QLatin1Char(' ') +
                        QString::fromLocal8Bit(shell.readAllStandardError())));
                return s;
            };
            Medida::compara("criacao-orgao", nossa, referencia);
        });
}
