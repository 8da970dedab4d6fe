#include "OrgaosAnexo14.h"

#include "shell/Estado.h"

#include <QStringList>

bool OrgaoEstadualExcecao()
{
    static const QStringList pastas = {
        QStringLiteral("TJ"),      QStringLiteral("VX"),       QStringLiteral("DPGE"),
        QStringLiteral("PGJ"),     QStringLiteral("PL"),       QStringLiteral("FDM"),
        QStringLiteral("ESMAQZ"),  QStringLiteral("TAVINERO"), QStringLiteral("OBRISA"),
        QStringLiteral("MERIGAS"), QStringLiteral("FEK")};
    return pastas.contains(Estado().PastaDados, Qt::CaseSensitive);
}

QString ChaveRelatorioAnexo14(int aba)
{
    const char* const chaves[] = {"(Empenhos)",
                                  "(Liquidações)",
                                  "(Pagamentos)",
                                  "(Anulações de Empenho)",
                                  "(Anulações de Liquidações)",
                                  "(Anulações de Pagamentos)"};
    if (aba < 0 || aba >= 6) return {};
    return QStringLiteral("Anexo 14 ") + QString::fromUtf8(chaves[aba]);
}
