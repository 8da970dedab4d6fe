/*
 * Feeds the commitments list to its view out of a small cache, so that only the blocks asked for
 * are read. carrega sets the filter and the count and empties the cache; a cell request then goes
 * from data through valor and linha to bloco, which answers from m_blocos or reads one page and
 * drops the block longest unused. texto turns the stored value into what is shown, with the lists
 * given by defineListas. Columns count from 1 in Col but from 0 in Qt's indexes, the stored rows
 * and Definicoes, so each crossing adds or takes 1.
 */
#include "ModeloEmpenhos.h"

#include "annexes/annex14/EntradaAnexo14.h"
#include "platform/Valores.h"
#include "platform/ui/GradeTipos.h"
#include "shell/Sessao.h"

#include <QBrush>

namespace {

struct Definicao
{
    const char* titulo;
    int largura;
    bool oculta;
};

// Kept in the order of Col, since titulo, largura and oculta look a column up by its number less
// 1: Col::Valor is 10 and finds entry 9. A column added to Col needs its entry at the same place
// here, and Colunas raised with it.
const Definicao Definicoes[ModeloEmpenhos::Colunas] = {
    {"ID", 500, true},
    {"Bim.", 500, true},
    {"Processo de despesa", 2000, false},
    {"Tipo de Procedimento Licitatório", 2000, false},
    {"Número do recibo Anexo 38", 1000, false},
    {"Data realização procedimento licitatório", 1000, false},
    {"Número da nota de empenho", 2000, false},
    {"Tipo do empenho", 2000, false},
    {"Data do empenho", 1000, false},
    {"Valor do empenho", 2000, false},
    {"Credor", 4000, false},
    {"Class. Institucional", 700, false},
    {"Class. Funcional", 700, false},
    {"Class. Programática", 700, false},
    {"Natureza da Despesa", 700, false},
    {"Fonte de Recursos", 500, false},
    {"Ordenador de despesa", 4000, false},
    {"Recursos vinculados", 1000, false},
    {"Justificativa do empenho", 1000, false},
    {"IDPessoaCredor", 1000, true},
    {"IDPessoaOrdenador", 1000, true},
};

// Indexes a value list by its numeric code. A code listed twice keeps the last text, and a value
// that is no number lands under 0.
QHash<qint64, QString> mapa(const QList<Anexo14::Opcao>& opcoes)
{
    QHash<qint64, QString> m;
    for (const Anexo14::Opcao& o : opcoes)
        m.insert(o.valor.toLongLong(), o.texto);
    return m;
}

} // namespace

ModeloEmpenhos::ModeloEmpenhos(const Sessao& sessao, QObject* pai)
    : QAbstractTableModel(pai), m_sessao(sessao)
{
}

QString ModeloEmpenhos::titulo(Col c)
{
    return QString::fromUtf8(Definicoes[int(c) - 1].titulo);
}

int ModeloEmpenhos::largura(Col c)
{
    return Definicoes[int(c) - 1].largura;
}

bool ModeloEmpenhos::oculta(Col c)
{
    return Definicoes[int(c) - 1].oculta;
}

void ModeloEmpenhos::carrega(const Anexo14::FiltroEmpenhos& filtro)
{
    // Counted before the reset begins: if the count throws, the view keeps its former rows, filter
    // and blocks, and no reset is left open.
    const int quantidade = int(Anexo14::ContaEmpenhos(m_sessao.banco, filtro));
    beginResetModel();
    m_filtro = filtro;
    m_quantidade = quantidade;
    m_blocos.clear();
    m_uso.clear();
    endResetModel();
}

void ModeloEmpenhos::defineListas(const QList<Anexo14::Opcao>& procedimentos,
                                  const QList<Anexo14::Opcao>& tipos,
                                  const QList<Anexo14::Opcao>& recursos)
{
    m_procedimentos = mapa(procedimentos);
    m_tipos = mapa(tipos);
    m_recursos = mapa(recursos);
}

int ModeloEmpenhos::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : m_quantidade;
}

int ModeloEmpenhos::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

const QVector<QVector<QVariant>>& ModeloEmpenhos::bloco(int numero) const
{
    auto it = m_blocos.find(numero);
    // A hit moves the block to the end of m_uso, which leaves the one longest unused at the front.
    if (it != m_blocos.end()) {
        m_uso.removeOne(numero);
        m_uso.append(numero);
        return *it;
    }
    QVector<QVector<QVariant>> linhas;
    try {
        Consulta c =
            Anexo14::PaginaEmpenhos(m_sessao, m_filtro, numero * TamanhoBloco, TamanhoBloco);
        linhas.reserve(c.quantidade());
        for (; !c.eof(); c.proximo()) {
            // Fields are copied by position, so the query must bring them in the order of Col.
            QVector<QVariant> l(Colunas);
            for (int i = 0; i < Colunas; ++i)
                l[i] = c.valor(i);
            linhas.append(l);
        }
    } catch (...) {
        // A block that cannot be read shows empty; it is asked again next time.
        static const QVector<QVector<QVariant>> vazio;
        return vazio;
    }
    // Room is made before the insertion, so at most 6 blocks of 128 rows, 768 in all, are held.
    // The reference returned points into the hash and a later call may remove its block: copy what
    // is needed at once, as linha does.
    while (m_uso.size() >= MaximoBlocos)
        m_blocos.remove(m_uso.takeFirst());
    m_uso.append(numero);
    return *m_blocos.insert(numero, linhas);
}

// Row 300 is entry 44 of block 2 (300 / 128 and 300 % 128). A row outside the count, or one its
// block lacks because the read failed or came short, gives an empty vector, from which valor makes
// an invalid value.
QVector<QVariant> ModeloEmpenhos::linha(int linhaModelo) const
{
    if (linhaModelo < 0 || linhaModelo >= m_quantidade) return {};
    const auto& b = bloco(linhaModelo / TamanhoBloco);
    return b.value(linhaModelo % TamanhoBloco);
}

// A code missing from its value list shows as the stored code, so an unknown type stays visible.
// Null gives an empty text.
QString ModeloEmpenhos::texto(int coluna, const QVariant& v) const
{
    if (v.isNull()) return {};
    switch (Col(coluna)) {
    case Col::TipoProcedimento:
        return m_procedimentos.value(v.toLongLong(), v.toString());
    case Col::TipoEmpenho:
        return m_tipos.value(v.toLongLong(), v.toString());
    case Col::RecursoVinculado:
        return m_recursos.value(v.toLongLong(), v.toString());
    case Col::DataProcedimento:
    case Col::DataEmpenho:
        return FormataDataTela(ValorDoCampo(TipoValor::Data, v).toDate());
    case Col::Valor:
        return FormataValor(Moeda::deBruto(v.toLongLong()));
    default:
        return v.toString();
    }
}

bool ModeloEmpenhos::mostradaNoReforco(Col c)
{
    switch (c) {
    case Col::Id:
    case Col::Bim:
    case Col::Processo:
    case Col::TipoProcedimento:
    case Col::Nota:
    case Col::TipoEmpenho:
    case Col::DataEmpenho:
    case Col::Valor:
    case Col::Institucional:
    case Col::Justificativa:
        return true;
    default:
        return false;
    }
}

QVariant ModeloEmpenhos::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid()) return {};
    const int coluna = indice.column() + 1;
    if (papel == Qt::DisplayRole) {
        // A reinforcement repeats the commitment it adds to: the list shows only what
        // tells it apart. Its stored fields stay whole for the entry grid.
        if (!mostradaNoReforco(Col(coluna)) &&
            valor(indice.row(), Col::TipoEmpenho).toLongLong() == Anexo14::TipoReforco)
            return QString();
        return texto(coluna, valor(indice.row(), Col(coluna)));
    }
    if (papel == Qt::TextAlignmentRole && Col(coluna) == Col::Valor)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (papel == Qt::BackgroundRole) {
        // Commitments of other periods than the list's (the open one) are drawn grey.
        const QVariant bim = valor(indice.row(), Col::Bim);
        if (!bim.isNull() && bim.toString() != m_filtro.periodo.chave()) return QBrush(CorCinza);
    }
    return {};
}

QVariant ModeloEmpenhos::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole) return {};
    if (orientacao == Qt::Horizontal && secao >= 0 && secao < Colunas)
        return titulo(Col(secao + 1));
    if (orientacao == Qt::Vertical) return secao + 1;
    return {};
}
