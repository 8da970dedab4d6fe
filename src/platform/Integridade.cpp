#include "Integridade.h"

#include "Banco.h"
#include "Esteira.h"

#include <QStringList>
#include <QThread>

#include <atomic>

namespace Integridade {

QString Verifica(const QString& arquivo)
{
    Banco b = Banco::abre(arquivo);
    const QStringList tabelas = b.tabelas();
    b.fecha();
    return Verifica(arquivo, true, tabelas);
}

QString Verifica(const QString& arquivo, bool estrutura, const QStringList& tabelas)
{
    const QString ok = QStringLiteral("ok");
    // A name no statement may take is checked the whole way, in one pass.
    for (const QString& t : tabelas)
        try {
            Identificador(t);
        } catch (const ErroBanco&) {
            Banco b = Banco::abre(arquivo);
            const QString r = b.escalar(QStringLiteral("PRAGMA integrity_check")).toString();
            b.fecha();
            return r;
        }
    // An empty name stands for the structure of the whole file.
    QStringList partes;
    if (estrutura) partes << QString();
    partes += tabelas;
    if (partes.isEmpty()) return ok;
    std::atomic<qsizetype> proxima{0};
    QString problema;
    Esteira esteira;
    esteira.inicia(int(qMin(qsizetype(QThread::idealThreadCount()), partes.size())), [&] {
        Banco b = Banco::abre(arquivo);
        // Read through memory: the index checks reach the whole file at random
        // (SQLite keeps the size within its own bound).
        b.executa(QStringLiteral("PRAGMA mmap_size = 4294967296"));
        for (qsizetype k; (k = proxima++) < partes.size();) {
            if (esteira.interrompida()) break;
            const QString r =
                b.escalar(partes[k].isEmpty() ? QStringLiteral("PRAGMA quick_check")
                                              : QStringLiteral("PRAGMA integrity_check(%1)")
                                                    .arg(Identificador(partes[k])))
                    .toString();
            if (r != ok) {
                std::lock_guard l(esteira.m);
                if (problema.isEmpty()) problema = r;
                esteira.parar = true;
            }
        }
        b.fecha();
    });
    esteira.termina();
    return problema.isEmpty() ? ok : problema;
}

} // namespace Integridade
