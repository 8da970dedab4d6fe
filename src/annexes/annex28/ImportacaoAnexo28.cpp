#include "Importacoes.h"

#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Estado.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <optional>

namespace {

using Descricao28::Veiculo;

const Banco& banco()
{
    return Estado().BancoOrgao;
}

// The fields of a line, named after the columns they fill (by their index in
// the description), each cut from its start with its width.
struct Posicao
{
    int coluna, inicio, tamanho;
};
Layout Campos(const TabelaAnexo& t, std::initializer_list<Posicao> posicoes)
{
    Layout l;
    for (const Posicao& p : posicoes)
        l.append(CampoLayout{t.coluna(p.coluna), p.inicio, p.tamanho});
    return l;
}

// A date as cut: a date is stored as one; any other text as it stands, for the
// check to show (nothing typed is lost on the way).
QVariant DataLinha(const CamposLinha& c, const QString& nome)
{
    const QString t = c.value(nome).trimmed();
    if (t.isEmpty()) return {};
    if (const std::optional<QDate> d = LeData(t)) return *d;
    return t;
}

QVariant ValorLinha(const CamposLinha& c, const QString& nome)
{
    return QVariant::fromValue(ValorRegra(c.value(nome)));
}

struct ChaveVeiculo
{
    QString processo;
    qint64 origem = 0;
    qint64 situacao = 0;
    QString placa;
    bool operator==(const ChaveVeiculo&) const = default;
};
size_t qHash(const ChaveVeiculo& k, size_t semente = 0)
{
    return qHashMulti(semente, k.processo, k.origem, k.situacao, k.placa);
}

// The period's rows by their keys, read once a run and kept as the run adds
// rows: a line finds its row at once, whatever the period already holds. Each
// key keeps its row of the smallest id, the one a search of the period finds
// first. A key with no value (a blank field, a null column) matches none.
struct ChavesDoPeriodo
{
    bool lidas = false;
    QHash<QString, qint64> origens[3]; // by process number: acquisitions, leases, cessions
    QHash<ChaveVeiculo, qint64> veiculos;
};

const QList<const TabelaAnexo*>& TabelasOrigem()
{
    static const QList<const TabelaAnexo*> t{&Descricao28::Aquisicoes(), &Descricao28::Locacoes(),
                                             &Descricao28::Cessoes()};
    return t;
}

// The whole number a key column holds; none for a null, a text or a fraction,
// which no whole number of a line equals.
std::optional<qint64> Inteiro(const Consulta& q, int coluna)
{
    if (q.tipo(coluna) != Consulta::Tipo::Inteiro) return std::nullopt;
    return q.inteiro(coluna);
}

// Read in the order of the ids: a key seen again keeps its first row.
template <typename Chave> void Guarda(QHash<Chave, qint64>& linhas, const Chave& chave, qint64 id)
{
    if (!linhas.contains(chave)) linhas.insert(chave, id);
}

void LeChaves(ChavesDoPeriodo& k)
{
    const QString bim = Estado().BimReferenciaAtual;
    for (int i = 0; i < 3; ++i) {
        const TabelaAnexo& t = *TabelasOrigem().at(i);
        for (Consulta q =
                 banco().consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY 1")
                                      .arg(Identificador(t.campo()), Identificador(t.coluna(0)),
                                           Identificador(t.nome), Identificador(t.periodo)),
                                  {bim});
             !q.eof(); q.proximo())
            if (!q.valor(1).isNull()) Guarda(k.origens[i], SemCaixa(q.texto(1)), q.inteiro(0));
    }
    const TabelaAnexo& t = Descricao28::Veiculos();
    const auto c = [&t](Veiculo v) { return Identificador(t.coluna(int(v))); };
    for (Consulta q = banco().consulta(
             QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 = ? ORDER BY 1")
                 .arg(Identificador(t.campo()), c(Veiculo::Processo), c(Veiculo::Origem),
                      c(Veiculo::Situacao), c(Veiculo::Placa), Identificador(t.nome),
                      Identificador(t.periodo)),
             {bim});
         !q.eof(); q.proximo()) {
        const std::optional<qint64> origem = Inteiro(q, 2), situacao = Inteiro(q, 3);
        if (q.valor(1).isNull() || q.valor(4).isNull() || !origem || !situacao) continue;
        Guarda(k.veiculos,
               ChaveVeiculo{SemCaixa(q.texto(1)), *origem, *situacao, SemCaixa(q.texto(4))},
               q.inteiro(0));
    }
    k.lidas = true;
}

// The row of the key updated, or added under the table's next id (the largest
// of every period plus one) and kept under its key.
template <typename Chave>
void Grava(const TabelaAnexo& t, QHash<Chave, qint64>& linhas, const std::optional<Chave>& chave,
           const Colunas& chaves, const Colunas& valores)
{
    if (chave) {
        if (const auto achada = linhas.constFind(*chave); achada != linhas.cend()) {
            QStringList sets;
            QVariantList p;
            for (const ColunaValor& v : valores) {
                sets << Identificador(v.coluna) + QStringLiteral(" = ?");
                p << v.valor;
            }
            banco().executa(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                .arg(Identificador(t.nome), sets.join(QStringLiteral(", ")),
                                     Identificador(t.campo())),
                            p << *achada);
            return;
        }
    }
    const qint64 id =
        banco().escalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                            .arg(Identificador(t.campo()), Identificador(t.nome)))
            .toLongLong();
    InsereDoPeriodo(t.nome, Colunas{{t.campo(), id}} + chaves + valores);
    if (chave) Guarda(linhas, *chave, id);
}

std::optional<QString> ChaveTexto(const QString& campo)
{
    if (campo.isNull()) return std::nullopt;
    return SemCaixa(campo);
}

Colunas Textos(const CamposLinha& c, const TabelaAnexo& t, std::initializer_list<int> indices)
{
    Colunas r;
    for (int i : indices)
        r.append({t.coluna(i), c.value(t.coluna(i))});
    return r;
}

void GravaVeiculo(const CamposLinha& c, ChavesDoPeriodo& chaves)
{
    const TabelaAnexo& t = Descricao28::Veiculos();
    const auto campo = [&](Veiculo v) { return c.value(t.coluna(int(v))); };
    const auto numero = [&](Veiculo v) { return NumeroRegra(campo(v)); };
    // Each code must stand in its table, in this order.
    static const std::pair<int, const char*> codigos[] = {
        {1, "Tentativa de inserir um  Tipo de veículo inexistente."},
        {2, "Tentativa de inserir uma Marca de Modelo de veículo inexistente."},
        {3, "Tentativa de inserir um Tipo de Combustível inexistente."},
        {4, "Tentativa de inserir uma Categoria inexistente."},
        {0, "Tentativa de inserir uma Especie inexistente."},
    };
    for (const auto& [i, aviso] : codigos) {
        const Descricao28::CodigoVeiculo& k = Descricao28::Codigos().at(i);
        const int pos = t.indice(k.colunaVeiculo);
        bool ok = false;
        const qint64 codigo = c.value(t.coluna(pos)).trimmed().toLongLong(&ok);
        if (!ok || banco()
                       .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                    .arg(Identificador(k.tabela), Identificador(k.chave)),
                                {codigo})
                       .isNull())
            throw ImportacaoInterrompida(QString::fromUtf8(aviso));
    }
    // The origin of its kind, typed in the file before it, in the period.
    bool ok = false;
    const int situacao = campo(Veiculo::Situacao).trimmed().toInt(&ok);
    const QString processo = campo(Veiculo::Processo);
    const qint64 origem = ok && situacao >= 1 && situacao <= 3 && !processo.isNull()
                              ? chaves.origens[situacao - 1].value(SemCaixa(processo))
                              : 0;
    if (origem <= 0)
        throw ImportacaoInterrompida(
            QStringLiteral("Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão)."));
    const QString n = t.coluna(int(Veiculo::Tanque));
    const QVariant tanque = c.value(n).trimmed().isEmpty() ? QVariant() : QVariant(c.value(n).trimmed().toDouble());
    const QString placa = campo(Veiculo::Placa);
    const std::optional<ChaveVeiculo> chave =
        placa.isNull()
            ? std::nullopt
            : std::optional(ChaveVeiculo{SemCaixa(processo), origem, situacao, SemCaixa(placa)});
    Grava(t, chaves.veiculos, chave,
          {{t.coluna(int(Veiculo::Processo)), processo},
           {t.coluna(int(Veiculo::Origem)), origem},
           {t.coluna(int(Veiculo::Situacao)), situacao},
           {t.coluna(int(Veiculo::Placa)), placa}},
          {{t.coluna(int(Veiculo::Tipo)), numero(Veiculo::Tipo)},
           {t.coluna(int(Veiculo::MarcaModelo)), numero(Veiculo::MarcaModelo)},
           {t.coluna(int(Veiculo::Ano)), campo(Veiculo::Ano)},
           {t.coluna(int(Veiculo::Renavam)), campo(Veiculo::Renavam)},
           {t.coluna(int(Veiculo::Combustivel)), numero(Veiculo::Combustivel)},
           {n, tanque},
           {t.coluna(int(Veiculo::Categoria)), numero(Veiculo::Categoria)},
           {t.coluna(int(Veiculo::Especie)), numero(Veiculo::Especie)}});
}

// Only a vehicle's year is judged here; its codes and origin are the writer's.
int CriticaLinha(const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log)
{
    if (tipo != u'4') return 0;
    const TabelaAnexo& t = Descricao28::Veiculos();
    const QString ano = c.value(t.coluna(int(Veiculo::Ano))).trimmed();
    const QString placa = c.value(t.coluna(int(Veiculo::Placa)));
    const QString linha = QStringLiteral("Linha ") + QString::number(numeroLinha) + QStringLiteral(": ");
    if (!TextoNumerico(ano)) {
        log.grava({}, linha + QStringLiteral("Ano da Fabricação do Veículo possui formato inválido. Deve conter "
                                             "apenas valores numéricos. Veículo Placa: ") +
                          placa);
        return -1;
    }
    int falhas = 0;
    if (ano == QLatin1String("0000")) {
        log.grava({}, linha + QStringLiteral("Ano da Fabricação do Veículo '0000' inválido.; Veículo Placa: ") + placa);
        ++falhas;
    }
    if (ano.toLongLong() > QDate::currentDate().year()) {
        log.grava({}, linha + QStringLiteral("Ano da Fabricação do Veículo maior que o atual; Veículo Placa: ") + placa);
        ++falhas;
    }
    return falhas > 0 ? -1 : 0;
}

} // namespace

ImportadorAnexo ImportadorGenerico28()
{
    ImportadorAnexo i = BaseGenerica(28, {Descricao28::Veiculos().nome, Descricao28::Aquisicoes().nome,
                                          Descricao28::Locacoes().nome, Descricao28::Cessoes().nome});
    i.tiposPrimeira = QStringLiteral("1234");
    i.paradaComErroFatal = true;
    // The run stops at a refused vehicle: the file comes in whole or not at all.
    i.recusaComLinhaRecusada = QStringLiteral("Ocorreu um problema na importação dos dados do VEÍCULO. Nenhum registro "
                                              "foi gravado.\rVerifique o(s) erro(s) no arquivo ");
    i.layout = [](QChar tipo) {
        switch (tipo.unicode()) {
        case u'1':
            return Campos(Descricao28::Aquisicoes(), {{0, 2, 20}, {1, 22, 14}, {2, 36, 50}, {3, 86, 10}, {4, 96, 14}});
        case u'2':
            return Campos(Descricao28::Locacoes(), {{0, 2, 20}, {1, 22, 14}, {2, 36, 50}, {3, 86, 10}, {4, 96, 10},
                                                    {5, 106, 10}, {6, 116, 14}});
        case u'3':
            return Campos(Descricao28::Cessoes(),
                          {{0, 2, 20}, {1, 22, 14}, {2, 36, 100}, {3, 136, 10}, {4, 146, 10}});
        case u'4': {
            using V = Veiculo;
            const auto p = [](V v, int inicio, int tamanho) { return Posicao{int(v), inicio, tamanho}; };
            return Campos(Descricao28::Veiculos(),
                          {p(V::Situacao, 2, 1), p(V::Processo, 3, 20), p(V::Especie, 23, 2), p(V::Tipo, 25, 2),
                           p(V::MarcaModelo, 27, 6), p(V::Ano, 33, 4), p(V::Placa, 37, 7), p(V::Renavam, 44, 15),
                           p(V::Combustivel, 59, 2), p(V::Tanque, 61, 4), p(V::Categoria, 65, 2)});
        }
        default: return Layout();
        }
    };
    i.critica = CriticaLinha;
    auto chaves = std::make_shared<ChavesDoPeriodo>();
    i.aoIniciar = [chaves] { *chaves = ChavesDoPeriodo(); };
    i.grava = [chaves](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        ChavesDoPeriodo& k = *chaves;
        if (!k.lidas) LeChaves(k);
        const auto origem = [&c, &k](int kind, std::initializer_list<int> textos,
                                     std::initializer_list<int> datas, int valor) {
            const TabelaAnexo& t = *TabelasOrigem().at(kind);
            Colunas v = Textos(c, t, textos);
            for (int d : datas)
                v.append({t.coluna(d), DataLinha(c, t.coluna(d))});
            if (valor >= 0) v.append({t.coluna(valor), ValorLinha(c, t.coluna(valor))});
            const QString processo = c.value(t.coluna(0));
            Grava(t, k.origens[kind], ChaveTexto(processo), {{t.coluna(0), processo}}, v);
        };
        switch (tipo.unicode()) {
        case u'1': origem(0, {1, 2}, {3}, 4); break;
        case u'2': origem(1, {1, 2}, {3, 4, 5}, 6); break;
        case u'3': origem(2, {1, 2}, {3, 4}, -1); break;
        case u'4': GravaVeiculo(c, k); break;
        default: throw ImportacaoInterrompida(QStringLiteral("O Arquivo selecionado não contém dados do Anexo28."));
        }
    };
    return i;
}
