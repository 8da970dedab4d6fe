#include "MenuAnexos.h"

#include "Estado.h"
#include "TabelaAnexos.h"

#include <QHash>

namespace MenuAnexos {

namespace {

// Keeps the last state given to each item, in the order of first setting.
class Estados
{
public:
    void define(const QString& matriz, int indice, bool habilitado)
    {
        if (indice < 0) return; // G(-1), R(-1): no such item
        const QString nome = NomeItem(matriz, indice);
        const auto it = m_posicao.constFind(nome);
        if (it != m_posicao.constEnd()) {
            m_itens[*it].habilitado = habilitado;
            return;
        }
        m_posicao.insert(nome, int(m_itens.size()));
        m_itens.append({nome, habilitado});
    }
    QVector<EstadoItemMenu> itens() const { return m_itens; }

private:
    QVector<EstadoItemMenu> m_itens;
    QHash<QString, int> m_posicao;
};

const QString Entrada = QStringLiteral("G");
const QString Relatorio = QStringLiteral("R");
const QString Importacao = QStringLiteral("i");

void OpcionalidadePorTipoMenu(Estados& e)
{
    try {
        const Consulta c = Estado().BancoOrgao.consulta(
            QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"),
            {Estado().CodigoOrgao.trimmed()});
        if (c.eof() || c.valor(0).isNull()) return;
        const QString tipo = c.texto(0).trimmed();
        if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
            e.define(QStringLiteral("a"), 7, false);
    } catch (const std::exception&) {
        e.define(QStringLiteral("a"), 7, false);
    }
}

// The company-mode flag of the body's settings row; only a stored yes counts.
bool OrgaoSas()
{
    try {
        const QVariant v = Estado().BancoOrgao.escalar(
            QStringLiteral("SELECT Orgao_Sas FROM tabChave WHERE Codigo_tabOrgaos = ?"),
            {Estado().CodigoOrgao});
        return !v.isNull() && v.toBool();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QString NomeItem(const QString& matriz, int indice)
{
    return TabelaAnexos::Item::NomeItem(matriz, indice);
}

QVector<EstadoItemMenu> EstadosItens()
{
    Estados e;
    const auto& flags = Estado().AnexosHabilitados;
    const QString pasta = Estado().PastaDados;

    OpcionalidadePorTipoMenu(e);

    // Up to Annex 22 the entry and report items sit one index below the annex.
    for (int n = 0; n <= 22; ++n) {
        const bool devido = flags[size_t(n)] == 1;
        e.define(Entrada, n - 1, devido);
        e.define(Relatorio, n - 1, devido);
        e.define(Importacao, n, devido);
    }
    for (int n = 23; n <= 39; ++n) {
        const bool devido = flags[size_t(n)] == 1;
        e.define(Entrada, n, devido);
        e.define(Relatorio, n, devido);
        e.define(Importacao, n, devido);
    }

    // Fixed states: Annex 41 import is not available, the submission file is
    // always reachable, Annex 23 comes from another system, Annex 01 and its
    // registers are always open.
    e.define(Importacao, 41, false);
    e.define(Entrada, 36, true);
    e.define(Entrada, 23, false);
    e.define(Relatorio, 23, false);
    e.define(Importacao, 23, false);
    e.define(Entrada, 0, true);
    e.define(QStringLiteral("G1"), 0, true);
    e.define(Importacao, 1, true);
    e.define(QStringLiteral("I1"), 0, true);
    e.define(QStringLiteral("I1"), 1, true);

    // Annex 01 revenue and expense entry: the state government and bodies whose
    // data folder begins with "P".
    if (pasta != QLatin1String("GOVERNO") && !pasta.startsWith(QLatin1Char('P'))) {
        e.define(QStringLiteral("G1"), 1, false);
        e.define(QStringLiteral("G1"), 4, false);
    }

    if (OrgaoSas()) {
        for (int i : {0, 1, 3, 4}) e.define(QStringLiteral("R14"), i, false);
    }

    const bool annex39 = pasta.startsWith(QLatin1Char('P'));
    e.define(Entrada, 31, annex39);
    e.define(Relatorio, 31, annex39);
    e.define(Importacao, 39, annex39);

    return e.itens();
}

} // namespace MenuAnexos
