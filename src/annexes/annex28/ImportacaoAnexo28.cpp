#include "Importacoes.h"

#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "platform/Banco.h"
#include "platform/Valores.h"

#include <QDate>

#include <memory>
#include <optional>

namespace {

using Descricao28::Veiculo;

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

const QList<const TabelaAnexo*>& TabelasOrigem()
{
    static const QList<const TabelaAnexo*> t{&Descricao28::Aquisicoes(), &Descricao28::Locacoes(),
                                             &Descricao28::Cessoes()};
    return t;
}

Colunas Textos(const CamposLinha& c, const TabelaAnexo& t, std::initializer_list<int> indices)
{
    Colunas r;
    for (int i : indices)
        r.append({t.coluna(i), c.value(t.coluna(i))});
    return r;
}

void GravaVeiculo(const CamposLinha& c)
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
        if (!ok || !LinhaDeQualquerPeriodo(k.tabela, {{k.chave, codigo}}))
            throw ImportacaoInterrompida(QString::fromUtf8(aviso));
    }
    // The origin of its kind, typed in the file before it, in the period.
    bool ok = false;
    const int situacao = campo(Veiculo::Situacao).trimmed().toInt(&ok);
    const QString processo = campo(Veiculo::Processo);
    const qint64 origem =
        ok && situacao >= 1 && situacao <= 3
            ? LinhaPorChave(TabelasOrigem().at(situacao - 1)->nome,
                            {{TabelasOrigem().at(situacao - 1)->coluna(0), processo}})
                  .value_or(0)
            : 0;
    if (origem <= 0)
        throw ImportacaoInterrompida(QStringLiteral(
            "Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão)."));
    const QString n = t.coluna(int(Veiculo::Tanque));
    const QVariant tanque =
        c.value(n).trimmed().isEmpty() ? QVariant() : QVariant(c.value(n).trimmed().toDouble());
    GravaPorChave(t.nome,
                  {{t.coluna(int(Veiculo::Processo)), processo},
                   {t.coluna(int(Veiculo::Origem)), origem},
                   {t.coluna(int(Veiculo::Situacao)), situacao},
                   {t.coluna(int(Veiculo::Placa)), campo(Veiculo::Placa)}},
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
int CriticaLinha(const CamposLinha& c, QChar tipo, int numeroLinha, int anoAtual,
                 LogImportacao& log)
{
    if (tipo != u'4') return 0;
    const TabelaAnexo& t = Descricao28::Veiculos();
    const QString ano = c.value(t.coluna(int(Veiculo::Ano))).trimmed();
    const QString placa = c.value(t.coluna(int(Veiculo::Placa)));
    const QString linha =
        QStringLiteral("Linha ") + QString::number(numeroLinha) + QStringLiteral(": ");
    if (!TextoNumerico(ano)) {
        log.grava({}, linha +
                          QStringLiteral(
                              "Ano da Fabricação do Veículo possui formato inválido. Deve conter "
                              "apenas valores numéricos. Veículo Placa: ") +
                          placa);
        return -1;
    }
    int falhas = 0;
    if (ano == QLatin1String("0000")) {
        log.grava({}, linha +
                          QStringLiteral(
                              "Ano da Fabricação do Veículo '0000' inválido.; Veículo Placa: ") +
                          placa);
        ++falhas;
    }
    if (ano.toLongLong() > anoAtual) {
        log.grava({}, linha +
                          QStringLiteral(
                              "Ano da Fabricação do Veículo maior que o atual; Veículo Placa: ") +
                          placa);
        ++falhas;
    }
    return falhas > 0 ? -1 : 0;
}

} // namespace

ImportadorAnexo ImportadorGenerico28()
{
    ImportadorAnexo i =
        BaseGenerica(28, {Descricao28::Veiculos().nome, Descricao28::Aquisicoes().nome,
                          Descricao28::Locacoes().nome, Descricao28::Cessoes().nome});
    i.tiposPrimeira = QStringLiteral("1234");
    i.paradaComErroFatal = true;
    // The run stops at a refused vehicle: the file comes in whole or not at all.
    i.recusaComLinhaRecusada =
        QStringLiteral("Ocorreu um problema na importação dos dados do VEÍCULO. Nenhum registro "
                       "foi gravado.\rVerifique o(s) erro(s) no arquivo ");
    // Made once: every line of a large file asks for its layout.
    i.layout = [](QChar tipo) {
        static const Layout aquisicao =
            Campos(Descricao28::Aquisicoes(),
                   {{0, 2, 20}, {1, 22, 14}, {2, 36, 50}, {3, 86, 10}, {4, 96, 14}});
        static const Layout locacao = Campos(Descricao28::Locacoes(), {{0, 2, 20},
                                                                       {1, 22, 14},
                                                                       {2, 36, 50},
                                                                       {3, 86, 10},
                                                                       {4, 96, 10},
                                                                       {5, 106, 10},
                                                                       {6, 116, 14}});
        static const Layout cessao =
            Campos(Descricao28::Cessoes(),
                   {{0, 2, 20}, {1, 22, 14}, {2, 36, 100}, {3, 136, 10}, {4, 146, 10}});
        static const Layout veiculo = [] {
            using V = Veiculo;
            const auto p = [](V v, int inicio, int tamanho) {
                return Posicao{int(v), inicio, tamanho};
            };
            return Campos(Descricao28::Veiculos(),
                          {p(V::Situacao, 2, 1), p(V::Processo, 3, 20), p(V::Especie, 23, 2),
                           p(V::Tipo, 25, 2), p(V::MarcaModelo, 27, 6), p(V::Ano, 33, 4),
                           p(V::Placa, 37, 7), p(V::Renavam, 44, 15), p(V::Combustivel, 59, 2),
                           p(V::Tanque, 61, 4), p(V::Categoria, 65, 2)});
        }();
        switch (tipo.unicode()) {
        case u'1':
            return aquisicao;
        case u'2':
            return locacao;
        case u'3':
            return cessao;
        case u'4':
            return veiculo;
        default:
            return Layout();
        }
    };
    // The year a vehicle may not pass, read once a run.
    auto ano = std::make_shared<int>(0);
    i.aoIniciar = [ano] { *ano = QDate::currentDate().year(); };
    i.critica = [ano](const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log) {
        return CriticaLinha(c, tipo, numeroLinha, *ano, log);
    };
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        const auto origem = [&c](int kind, std::initializer_list<int> textos,
                                 std::initializer_list<int> datas, int valor) {
            const TabelaAnexo& t = *TabelasOrigem().at(kind);
            Colunas v = Textos(c, t, textos);
            for (int d : datas)
                v.append({t.coluna(d), DataLinha(c, t.coluna(d))});
            if (valor >= 0) v.append({t.coluna(valor), ValorLinha(c, t.coluna(valor))});
            GravaPorChave(t.nome, {{t.coluna(0), c.value(t.coluna(0))}}, v);
        };
        switch (tipo.unicode()) {
        case u'1':
            origem(0, {1, 2}, {3}, 4);
            break;
        case u'2':
            origem(1, {1, 2}, {3, 4, 5}, 6);
            break;
        case u'3':
            origem(2, {1, 2}, {3, 4}, -1);
            break;
        case u'4':
            GravaVeiculo(c);
            break;
        default:
            throw ImportacaoInterrompida(
                QStringLiteral("O Arquivo selecionado não contém dados do Anexo28."));
        }
    };
    return i;
}
