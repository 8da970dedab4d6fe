/*
 * Holds two fixed tables of the Annex 14 window and import: the folder names of the excepted state
 * bodies and the report names by tab.
 */
#include "OrgaosAnexo14.h"

#include <QStringList>

bool OrgaoEstadualExcecao(const QString& pastaDados)
{
    static const QStringList pastas = {
        QStringLiteral("TJ"),      QStringLiteral("VX"),       QStringLiteral("DPGE"),
        QStringLiteral("PGJ"),     QStringLiteral("PL"),       QStringLiteral("FDM"),
        QStringLiteral("ESMAQZ"),  QStringLiteral("TAVINERO"), QStringLiteral("OBRISA"),
        QStringLiteral("MERIGAS"), QStringLiteral("FEK")};
    // Case counts: "TJ" is found, "tj" is not.
    return pastas.contains(pastaDados, Qt::CaseSensitive);
}

QString ChaveRelatorioAnexo14(int aba)
{
    const char* const chaves[] = {"(Empenhos)",
                                  "(Liquidações)",
                                  "(Pagamentos)",
                                  "(Anulações de Empenho)",
                                  "(Anulações de Liquidações)",
                                  "(Anulações de Pagamentos)"};
    // Keeps the index inside the six names, so tab 6 or -1 answers the empty text; tab 1 gives
    // "Anexo 14 (Liquidações)".
    if (aba < 0 || aba >= 6) return {};
    return QStringLiteral("Anexo 14 ") + QString::fromUtf8(chaves[aba]);
}
