/*
 * Builds the importer of annex 28's fixed-width file, where record types 1, 2 and 3 are origins
 * (acquisition, lease, cession) and type 4 is a vehicle. For a line, layout gives the cut, critica
 * judges the vehicle's year and grava turns the fields into a typed row for the store. Origins
 * must stand before their vehicles in the file, because GravaVeiculo looks for the origin among
 * the keys kept in the run's ChavesDaExecucao. Faults of the year go to the log, while a vehicle
 * refused at writing throws ImportacaoInterrompida.
 */
#include "Importacoes.h"

#include "annexes/annex28/ArmazemAnexo28.h"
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
    // In the layouts below each field starts where the one before it ends: a process number at 2
    // with width 20 puts the next field at 22.
    int coluna, inicio, tamanho;
};
// The column's name becomes the field's name, so the readers below ask CamposLinha for t.coluna(k)
// and get the piece cut here.
Layout Campos(const TabelaAnexo& t, std::initializer_list<Posicao> posicoes)
{
    Layout l;
    for (const Posicao& p : posicoes)
        l.append(CampoLayout{t.coluna(p.coluna), p.inicio, p.tamanho});
    return l;
}

// A date as cut: a date is stored as one; any other text as it stands, for the
// check to show (nothing typed is lost on the way).
DataRegistro DataLinha(const CamposLinha& c, const QString& nome)
{
    const QString t = c.value(nome).trimmed();
    // A blank date gives a default DataRegistro, so it is not mistaken for a text that failed to
    // read as a date.
    if (t.isEmpty()) return {};
    if (const std::optional<QDate> d = LeData(t)) return *d;
    return DataRegistro::DoArquivo(t);
}

// Writes one vehicle once its five codes and its origin are found; each check throws before
// GravaImportado, so a refused vehicle never reaches the store.
void GravaVeiculo(const CamposLinha& c, ChavesDaExecucao& execucao)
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
    // The first code to fail decides the message: a line with a wrong type and a wrong category
    // reports the type only. Index 0, the species, is tried last.
    for (const auto& [i, aviso] : codigos) {
        const Descricao28::CodigoVeiculo& k = Descricao28::Codigos().at(i);
        // The code table names the vehicle's column by text; its position leads back to the field
        // of the line.
        const int pos = t.indice(k.colunaVeiculo);
        bool ok = false;
        const qint64 codigo = c.value(t.coluna(pos)).trimmed().toLongLong(&ok);
        // Blank or non-numeric text leaves ok false and is refused without a query, with the same
        // message as a number its table does not hold.
        if (!ok || !LinhaDeQualquerPeriodo(k.tabela, {{k.chave, codigo}}))
            throw ImportacaoInterrompida(QString::fromUtf8(aviso));
    }
    VeiculoAnexo28 v;
    // The origin of its kind, typed in the file before it, in the period.
    bool ok = false;
    // A situation that is not a number leaves ok false, which makes idOrigem 0 and ends in the
    // same refusal as an origin that was not found.
    v.situacao = campo(Veiculo::Situacao).trimmed().toInt(&ok);
    v.processoOrigem = campo(Veiculo::Processo);
    v.idOrigem = ok ? OrigemImportada(execucao, v.situacao, v.processoOrigem) : 0;
    if (v.idOrigem <= 0)
        throw ImportacaoInterrompida(QStringLiteral(
            "Tentativa de inserir um veículo sem processo (Aquisição/Locação/Cessão)."));
    v.placa = campo(Veiculo::Placa);
    v.idTipo = numero(Veiculo::Tipo);
    v.idMarcaModelo = numero(Veiculo::MarcaModelo);
    v.anoFabricacao = campo(Veiculo::Ano);
    v.renavam = campo(Veiculo::Renavam);
    v.idCombustivel = numero(Veiculo::Combustivel);
    const QString tanque = campo(Veiculo::Tanque).trimmed();
    if (!tanque.isEmpty()) v.tanque = tanque.toDouble();
    v.idCategoria = numero(Veiculo::Categoria);
    v.idEspecie = numero(Veiculo::Especie);
    GravaImportado(execucao, v);
}

// Only a vehicle's year is judged here; its codes and origin are the writer's.
int CriticaLinha(const CamposLinha& c, QChar tipo, int numeroLinha, int anoAtual,
                 LogImportacao& log)
{
    // The result is 0 for a line without faults and -1 for one whose faults are already in the
    // log. Origins pass unjudged.
    if (tipo != u'4') return 0;
    const TabelaAnexo& t = Descricao28::Veiculos();
    const QString ano = c.value(t.coluna(int(Veiculo::Ano))).trimmed();
    const QString placa = c.value(t.coluna(int(Veiculo::Placa)));
    const QString linha =
        QStringLiteral("Linha ") + QString::number(numeroLinha) + QStringLiteral(": ");
    // Returns at once, because the checks below need a year that reads as a number.
    if (!TextoNumerico(ano)) {
        log.grava({}, linha +
                          QStringLiteral(
                              "Ano da Fabricação do Veículo possui formato inválido. Deve conter "
                              "apenas valores numéricos. Veículo Placa: ") +
                          placa);
        return -1;
    }
    int falhas = 0;
    // Compared as text, so only four zeros match. As a number it is 0 and cannot trip the next
    // check too, so the line gets one message.
    if (ano == QLatin1String("0000")) {
        log.grava({}, linha +
                          QStringLiteral(
                              "Ano da Fabricação do Veículo '0000' inválido.; Veículo Placa: ") +
                          placa);
        ++falhas;
    }
    // The current year itself passes: with anoAtual 2024, a vehicle of 2024 is accepted and one of
    // 2025 is logged.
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

ImportadorAnexo ImportadorGenerico28(const Sessao&)
{
    ImportadorAnexo i =
        BaseGenerica(28, {Descricao28::Veiculos().nome, Descricao28::Aquisicoes().nome,
                          Descricao28::Locacoes().nome, Descricao28::Cessoes().nome});
    // The same four characters select the case in layout and grava, so a new record type has to be
    // added in all three places.
    i.tiposPrimeira = QStringLiteral("1234");
    i.paradaComErroFatal = true;
    // The run stops at a refused vehicle: the file comes in whole or not at all.
    i.recusaComLinhaRecusada =
        QStringLiteral("Ocorreu um problema na importação dos dados do VEÍCULO. Nenhum registro "
                       "foi gravado.\rVerifique o(s) erro(s) no arquivo ");
    // Made once: every line of a large file asks for its layout.
    i.layout = [](QChar tipo) {
        // The process number and the document sit at 2 and 22 in all three origin layouts. The
        // amount, column 4 here, is also named to ComValores.
        static const Layout aquisicao =
            ComValores(Campos(Descricao28::Aquisicoes(),
                              {{0, 2, 20}, {1, 22, 14}, {2, 36, 50}, {3, 86, 10}, {4, 96, 14}}),
                       {Descricao28::Aquisicoes().coluna(4)});
        static const Layout locacao = ComValores(Campos(Descricao28::Locacoes(), {{0, 2, 20},
                                                                                  {1, 22, 14},
                                                                                  {2, 36, 50},
                                                                                  {3, 86, 10},
                                                                                  {4, 96, 10},
                                                                                  {5, 106, 10},
                                                                                  {6, 116, 14}}),
                                                 {Descricao28::Locacoes().coluna(6)});
        // A cession has no amount, so ComValores is not used; its name is 100 wide, which puts the
        // dates at 136 and 146.
        static const Layout cessao =
            Campos(Descricao28::Cessoes(),
                   {{0, 2, 20}, {1, 22, 14}, {2, 36, 100}, {3, 136, 10}, {4, 146, 10}});
        // The line has no field for Veiculo::Origem: GravaVeiculo finds that id from the situation
        // and the process number.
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
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        ChavesDaExecucao& execucao = *contexto.execucao;
        // These helpers take a column by its position in the description, so a column moved there
        // must be moved in the cases below as well.
        const auto texto = [&c](const TabelaAnexo& t, int k) { return c.value(t.coluna(k)); };
        const auto data = [&c](const TabelaAnexo& t, int k) { return DataLinha(c, t.coluna(k)); };
        const auto valor = [&c](const TabelaAnexo& t, int k) {
            return ValorRegra(c.value(t.coluna(k)));
        };
        switch (tipo.unicode()) {
        case u'1': {
            const TabelaAnexo& t = Descricao28::Aquisicoes();
            const AquisicaoAnexo28 a{.processoOrigem = texto(t, 0),
                                     .cnpj = texto(t, 1),
                                     .nomeContratado = texto(t, 2),
                                     .dataAquisicao = data(t, 3),
                                     .valorAquisicao = valor(t, 4)};
            GravaImportada(execucao, a);
            break;
        }
        case u'2': {
            const TabelaAnexo& t = Descricao28::Locacoes();
            const LocacaoAnexo28 l{.processoOrigem = texto(t, 0),
                                   .cnpj = texto(t, 1),
                                   .nomeLocatario = texto(t, 2),
                                   .dataContrato = data(t, 3),
                                   .inicioLocacao = data(t, 4),
                                   .terminoLocacao = data(t, 5),
                                   .valorLocacao = valor(t, 6)};
            GravaImportada(execucao, l);
            break;
        }
        case u'3': {
            const TabelaAnexo& t = Descricao28::Cessoes();
            const CessaoAnexo28 cessao{.processoOrigem = texto(t, 0),
                                       .cnpjCedente = texto(t, 1),
                                       .orgaoCedente = texto(t, 2),
                                       .inicioCessao = data(t, 3),
                                       .terminoCessao = data(t, 4)};
            GravaImportada(execucao, cessao);
            break;
        }
        case u'4':
            GravaVeiculo(c, execucao);
            break;
        default:
            throw ImportacaoInterrompida(
                QStringLiteral("O Arquivo selecionado não contém dados do Anexo28."));
        }
    };
    return i;
}
