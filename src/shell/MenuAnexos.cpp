/*
 * Works out the enabled state of the annex menu items by walking the annex table once and
 * collecting the results in a local Estados, where a later setting replaces an earlier one. The
 * optionality rule runs first, so when it sets its item that item heads the answer. For each table
 * item the registered mode proposes a state and the body's rule may replace it; an item left with
 * neither is not recorded.
 */
#include "MenuAnexos.h"

#include "Sessao.h"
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
        // The size is read before the append, so it is the index the new entry will have;
        // m_posicao and m_itens must grow together.
        m_posicao.insert(nome, int(m_itens.size()));
        m_itens.append({nome, habilitado});
    }
    QVector<EstadoItemMenu> itens() const { return m_itens; }

private:
    QVector<EstadoItemMenu> m_itens;
    QHash<QString, int> m_posicao;
};

void OpcionalidadePorTipoMenu(const Sessao& s, Estados& e)
{
    try {
        const Consulta c =
            s.banco.consulta(QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"),
                             {s.codigoOrgao.trimmed()});
        // No row or a null type leaves the item out of the answer, whereas a blank type is neither
        // C nor D and disables it.
        if (c.eof() || c.valor(0).isNull()) return;
        const QString tipo = c.texto(0).trimmed();
        if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
            e.define(QStringLiteral("a"), 7, false);
    } catch (const std::exception&) {
        e.define(QStringLiteral("a"), 7, false);
    }
}

// The company-mode flag of the body's settings row; only a stored yes counts.
bool OrgaoSas(const Sessao& s)
{
    try {
        const QVariant v = s.banco.escalar(
            QStringLiteral("SELECT Orgao_Sas FROM tabChave WHERE Codigo_tabOrgaos = ?"),
            {s.codigoOrgao});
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

QVector<EstadoItemMenu> EstadosItens(const Sessao& s)
{
    using TabelaAnexos::Habilitacao;
    Estados e;
    const auto devido = [&s](int n) { return s.anexoDevido(n); };

    OpcionalidadePorTipoMenu(s, e);

    // Each item as its annex registered it: the due flag, then the body's rule.
    const TabelaAnexos::OrgaoDoMenu orgao{s.pastaDados, OrgaoSas(s)};
    for (const TabelaAnexos::Item& i : TabelaAnexos::Itens()) {
        std::optional<bool> habilitado;
        switch (i.habilitacao) {
        case Habilitacao::Padrao:
            // An item inside a submenu, or one with no annex number, gets no state from this mode.
            if (i.pai.isEmpty() && i.anexo > 0) habilitado = devido(i.anexo);
            break;
        case Habilitacao::Posicao:
            // Here the item's own index serves as the annex number, not i.anexo.
            habilitado = devido(i.indice);
            break;
        case Habilitacao::Ligado:
            habilitado = true;
            break;
        case Habilitacao::Desligado:
            habilitado = false;
            break;
        case Habilitacao::Intocado:
            break;
        }
        if (i.regraOrgao) {
            // A rule that answers nothing leaves the mode's state, and one that answers decides
            // even for an Intocado item.
            if (const std::optional<bool> regra = i.regraOrgao(orgao)) habilitado = regra;
        }
        if (habilitado) e.define(i.matriz, i.indice, *habilitado);
    }
    return e.itens();
}

} // namespace MenuAnexos
