// The previous installation's Jet file as the program reads it: by the reader program in a
// process of its own, into a copy of the reading folder (LeituraJet::CopiaTemporaria). The
// reader crashing or passing its limits is a refusal; a finding is the program's own fault:
// the routine crashing or throwing anything but ErroJet, a copy left behind, a copy that is
// no database, or a sanitizer report of the reader whose fault lies in the project's code.
#include "Ambiente.h"
#include "platform/Banco.h"
#include "platform/LeituraJet.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The reader's reports (ASan, UBSan) go to files of a folder of their own; libmdb's own
// faults (a report whose first frame is libmdb's) are refusals like any crash.
QString PastaRelatorios;

bool FalhaDoProjeto(const QByteArray& relatorio)
{
    for (const QByteArray& linha : relatorio.split('\n')) {
        const bool nosso = linha.contains("platform/jet/") || linha.contains("platform/Banco") ||
                           linha.contains("platform/Moeda");
        if (linha.contains("runtime error") && nosso) return true;
        if (linha.trimmed().startsWith("#0 ")) return nosso;
    }
    return false;
}

void ConfereRelatorios()
{
    QDir pasta(PastaRelatorios);
    for (const QString& nome : pasta.entryList(QDir::Files)) {
        QFile f(pasta.filePath(nome));
        QByteArray texto;
        if (f.open(QIODevice::ReadOnly)) texto = f.readAll();
        f.close();
        pasta.remove(nome);
        if (FalhaDoProjeto(texto)) {
            std::fprintf(stderr, "O leitor falhou no código do projeto:\n%s\n", texto.constData());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static AmbienteFuzz ambiente(false);
    static const bool preparado = [] {
        LeituraJet::DefinePasta(ambiente.programa().caminho(QStringLiteral("Temporarios")));
        LeituraJet::DefineLimites({20, 0});
        PastaRelatorios = ambiente.programa().caminho(QStringLiteral("relatorios-leitor"));
        QDir().mkpath(PastaRelatorios);
        // Read by the reader at its start, not by this process, which runs with its own.
        const QByteArray caminho = QFile::encodeName(QDir(PastaRelatorios).filePath("leitor"));
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":detect_leaks=0:log_path=" + caminho);
        qputenv("UBSAN_OPTIONS", qgetenv("UBSAN_OPTIONS") + ":log_path=" + caminho);
        return true;
    }();
    (void)preparado;
    const QString arquivo = ambiente.escreve(QStringLiteral("Vadu2015.mdb"), dados, tamanho);
    try {
        const Banco b = Banco::abreLeitura(arquivo);
        for (const QString& t : b.tabelas())
            (void)b.escalar(QStringLiteral("SELECT count(*) FROM ") + Identificador(t));
    } catch (const ErroJet&) {
        // The refusal the program shows.
    } catch (const ErroBanco&) {
        // No Jet file by its first bytes: SQLite's own refusal, which the callers show.
    }
    if (!QDir(LeituraJet::Pasta()).entryList(QDir::Files).isEmpty()) {
        std::fprintf(stderr, "Ficou uma cópia na pasta de leitura.\n");
        std::abort();
    }
    ConfereRelatorios();
    QFile::remove(arquivo);
    ambiente.esqueceCaixas();
    return 0;
}
