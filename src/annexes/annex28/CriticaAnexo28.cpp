/*
 * Runs the submission check of Annex 28 over the rows of the open period and turns what fails into
 * problem rows. The three origin tables go first, each through the shared record checks and then
 * through passes over its raw dates; the vehicles follow, then the lookups of their codes and of
 * their origins. One object carries the check context through the steps and counts the failures it
 * reports. That count decides the last step, which looks for missing movement only when nothing
 * failed. The definition at the end ties the routine to its titles and messages.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/ValoresCritica.h"

#include "annexes/annex28/ArmazemAnexo28.h"
#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

#include <functional>

namespace {

using Descricao28::Veiculo;

// Every column of the period's rows: the id, the period, the value columns.
Consulta doPeriodo(const ContextoCritica& c, const TabelaAnexo& t)
{
    // Fixes the positions the readers rely on: the id at 0, the period at 1 and the value columns
    // from 2 on, in the order of the table's description. A column added in the middle of the
    // description shifts the literal indexes used for the three origin tables.
    QStringList cols{Identificador(t.campo()), Identificador(t.periodo)};
    for (const QString& n : t.nomes())
        cols << Identificador(n);
    // Table and column names go in as quoted text because a statement cannot bind them; the period
    // is a value and is bound.
    return c.banco.consulta(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(cols.join(QStringLiteral(", ")), Identificador(t.nome), Identificador(t.periodo)),
        {c.sessao.chavePeriodo()});
}

// A value that does not convert gives an invalid QDate, which the record checks read as no date.
// The stored text does not travel with it, so the date passes go back to the raw column value.
QDate data(const QVariant& v)
{
    return ValorDoCampo(TipoValor::Data, v).toDate();
}

// State of one run: the context it reports to and the number of failures so far. Steps report
// through falha(), directly or by way of registro() and datas(), since a problem inserted straight
// into the context would escape the count semMovimento() reads.
struct Verificacao28
{
    ContextoCritica& c;
    int falhas = 0;

    void falha(const QString& titulo, const QString& detalhe, const QString& problema,
               const QString& solucao)
    {
        ++falhas;
        c.problemas.InsereProblema(titulo, detalhe, problema, solucao);
    }
    void registro(const FaltasRegistro& f, const QString& detalhe)
    {
        // The check's text already lists every item to correct, so the solution column stays
        // empty.
        if (!f) falha(Descricao28::Titulo(), detalhe, f.texto, {});
    }
    void datas(const QVariant& v, const char* solucao)
    {
        // Takes the column value as stored, before any conversion. The blank added to the title
        // sets these rows apart from those of the record checks; DefinicaoCritica28 lists the
        // annex title in both forms.
        if (DataCampoInvalida(v))
            falha(Descricao28::Titulo() + QLatin1Char(' '), QStringLiteral("Anexo 28 "),
                  QStringLiteral(" - Data em formato inválido"), QString::fromUtf8(solucao));
    }

    // One check over every row of the period: the checks run one after the
    // other, each over the whole table, in the order of their numbers.
    void emCadaLinha(const TabelaAnexo& t, const std::function<void(const Consulta&)>& verifica)
    {
        // Each call runs its own query, so problems come out grouped by check and not by row: if
        // rows A and B both fail two checks, the order is A, B for the first and then A, B for the
        // second.
        for (Consulta q = doPeriodo(c, t); !q.eof(); q.proximo())
            verifica(q);
    }
    // The start and end dates of columns i and i + 1, when both are given: each
    // one failing has its row, the start's first.
    void periodo(const Consulta& q, int i, const char* inicio, const char* termino)
    {
        // Relies on the end date standing right after the start date in the description. With only
        // one of the two filled in, neither is tested here.
        if (q.valor(i).isNull() || q.valor(i + 1).isNull()) return;
        datas(q.valor(i), inicio);
        datas(q.valor(i + 1), termino);
    }

    void aquisicoes()
    {
        const TabelaAnexo& t = Descricao28::Aquisicoes();
        emCadaLinha(t, [this](const Consulta& q) {
            // Filled by position, so the order of the struct's fields must follow that of the
            // columns. Neighbouring texts such as the CNPJ and the name would swap without a
            // compile error.
            const AquisicaoAnexo28 a{q.inteiro(0),
                                     q.texto(1),
                                     q.texto(2),
                                     q.texto(3),
                                     q.texto(4),
                                     data(q.valor(5)),
                                     ValorCampo(q.valor(6))};
            registro(ValidaAquisicaoAnexo28(c.banco, a, c.dialogo.falha),
                     QStringLiteral("AQUISIÇÃO - Processo Origem:") + a.processoOrigem);
        });
        emCadaLinha(t, [this](const Consulta& q) {
            datas(q.valor(5), "Cadastrar corretamente as datas da aquisição ");
        });
    }
    void locacoes()
    {
        const TabelaAnexo& t = Descricao28::Locacoes();
        emCadaLinha(t, [this](const Consulta& q) {
            const LocacaoAnexo28 l{q.inteiro(0),     q.texto(1),       q.texto(2),
                                   q.texto(3),       q.texto(4),       data(q.valor(5)),
                                   data(q.valor(6)), data(q.valor(7)), ValorCampo(q.valor(8))};
            registro(ValidaLocacaoAnexo28(c.banco, l, c.dialogo.falha),
                     QStringLiteral("LOCAÇÃO - Processo Origem:") + l.processoOrigem);
        });
        // The contract date is tested on its own, whereas the start and end in columns 6 and 7 are
        // tested as a pair.
        emCadaLinha(t, [this](const Consulta& q) {
            datas(q.valor(5), "Cadastrar corretamente a data do contrato da locação ");
        });
        emCadaLinha(t, [this](const Consulta& q) {
            periodo(q, 6, "Cadastrar corretamente a data do início da locação ",
                    "Cadastrar corretamente a data do término da locação ");
        });
    }
    void cessoes()
    {
        const TabelaAnexo& t = Descricao28::Cessoes();
        emCadaLinha(t, [this](const Consulta& q) {
            const CessaoAnexo28 s{q.inteiro(0), q.texto(1),       q.texto(2),      q.texto(3),
                                  q.texto(4),   data(q.valor(5)), data(q.valor(6))};
            registro(ValidaCessaoAnexo28(c.banco, s, c.dialogo.falha),
                     QStringLiteral("CESSÃO - Processo Origem:") + s.processoOrigem);
        });
        emCadaLinha(t, [this](const Consulta& q) {
            periodo(q, 5, "Cadastrar corretamente a data de início da cessão ",
                    "Cadastrar corretamente a data de término da cessão ");
        });
    }
    void veiculos()
    {
        // Columns are read through the Veiculo enumeration, moved by 2 for the id and the period
        // that doPeriodo puts first: the member of value 0 is read at position 2. The same values
        // index the description's columns in codigos() and origens().
        for (Consulta q = doPeriodo(c, Descricao28::Veiculos()); !q.eof(); q.proximo()) {
            const auto col = [&q](Veiculo v) { return q.valor(int(v) + 2); };
            const auto txt = [&q](Veiculo v) { return q.texto(int(v) + 2); };
            // A null code becomes 0, which the record takes as none.
            const auto id = [&col](Veiculo v) { return col(v).toLongLong(); };
            VeiculoAnexo28 v{q.inteiro(0),
                             id(Veiculo::Origem),
                             q.texto(1),
                             id(Veiculo::Situacao),
                             txt(Veiculo::Processo),
                             id(Veiculo::Especie),
                             id(Veiculo::Tipo),
                             id(Veiculo::MarcaModelo),
                             txt(Veiculo::Ano),
                             txt(Veiculo::Placa),
                             txt(Veiculo::Renavam),
                             id(Veiculo::Combustivel),
                             {},
                             id(Veiculo::Categoria)};
            if (!col(Veiculo::Tanque).isNull()) v.tanque = col(Veiculo::Tanque).toDouble();
            // The id tells apart vehicles that share a process number. The process number is
            // appended after arg(), so a percent sign in it is never taken for a placeholder.
            registro(ValidaVeiculoAnexo28(v, c.dialogo.falha),
                     QStringLiteral("IdVeiculo=%1 Processo Origem:").arg(v.id) + v.processoOrigem);
        }
    }

    // The codes a vehicle cites that their tables lack (a null code matches none).
    void codigos()
    {
        // Runs parallel to Descricao28::Codigos(): the same index picks the code and its pair of
        // texts, so both lists must keep the same order and a new code needs its pair here.
        static const char* const rotulos[][2] = {
            {" - Código da especie: ", "Selecionar uma Espécie de Veículo cadastrada"},
            {" - Código do Tipo: ", "Selecionar um Tipo de Veículo cadastrado"},
            {" - Código da Marca/Modelo: ", "Selecionar uma Marca/Modelo de Veículo cadastrado"},
            {" - Código do Combustível: ", "Selecionar um Combustivel de Veículo cadastrado"},
            {" - Código da Categoria: ", "Selecionar uma Categoria de Veículo cadastrado"},
        };
        const TabelaAnexo& t = Descricao28::Veiculos();
        const QString situacao = Identificador(t.coluna(int(Veiculo::Situacao)));
        const QString processo = Identificador(t.coluna(int(Veiculo::Processo)));
        for (int i = 0; i < Descricao28::Codigos().size(); ++i) {
            const Descricao28::CodigoVeiculo& k = Descricao28::Codigos().at(i);
            // The code tables are searched whole, with no period condition; only the vehicles are
            // limited to the open period.
            for (Consulta q = c.banco.consulta(
                     QStringLiteral(
                         "SELECT v.%1, v.%2, v.%3 FROM %4 v WHERE v.%5 = ? AND NOT EXISTS "
                         "(SELECT 1 FROM %6 k WHERE k.%7 = v.%3)")
                         .arg(situacao, processo, Identificador(k.colunaVeiculo),
                              Identificador(t.nome), Identificador(t.periodo),
                              Identificador(k.tabela), Identificador(k.chave)),
                     {c.sessao.chavePeriodo()});
                 !q.eof(); q.proximo()) {
                // The blank first entry lets situacao index the list directly: 2 gives Locação.
                static const QStringList palavras{QString(), QStringLiteral("Aquisição"),
                                                  QStringLiteral("Locação"),
                                                  QStringLiteral("Cessão")};
                const qint64 s = q.valor(0).toLongLong();
                // A situation none of the three names no origin: its word is left blank.
                const QString palavra = s >= 1 && s <= 3 ? palavras.at(int(s)) : QString();
                falha(Descricao28::Titulo(),
                      QStringLiteral("Situação do Veículo: ") + palavra +
                          QStringLiteral(" - Processo Origem : ") + q.texto(1),
                      QString::fromUtf8(rotulos[i][0]) + q.texto(2) +
                          QStringLiteral(" não cadastrado"),
                      QString::fromUtf8(rotulos[i][1]));
            }
        }
    }

    // Every vehicle names an origin of its kind in the same period.
    void origens()
    {
        // One kind of origin: the situacao that selects the vehicles, the table where their origin
        // must be found, and the texts of the problem.
        struct Origem
        {
            int situacao;
            const TabelaAnexo& tabela;
            const char* prefixo;
            const char* rotulo;
        };
        const Origem origens[] = {
            {SituacaoVeiculo::Aquisicao, Descricao28::Aquisicoes(),
             "Situação do Veículo: AQUISIÇÃO - Processo Origem : ", " - Código da Aquisição: "},
            {SituacaoVeiculo::Locacao, Descricao28::Locacoes(),
             "Situação do Veículo: LOCAÇÃO - Processo Origem : ", " - Código da Locação: "},
            {SituacaoVeiculo::Cessao, Descricao28::Cessoes(),
             "Situação do Veículo: CESSÃO - Processo Origem : ", " - Código da Cessão: "},
        };
        const TabelaAnexo& t = Descricao28::Veiculos();
        for (const Origem& o : origens) {
            // The period is bound twice, for the vehicle and for the origin. A vehicle pointing at
            // acquisition 12 is therefore reported when row 12 exists but belongs to another
            // bimester.
            for (Consulta q = c.banco.consulta(
                     QStringLiteral(
                         "SELECT v.%1, v.%2 FROM %3 v WHERE v.%4 = ? AND v.%5 = ? AND NOT EXISTS "
                         "(SELECT 1 FROM %6 o WHERE o.%7 = v.%2 AND o.%8 = ?)")
                         .arg(Identificador(t.coluna(int(Veiculo::Processo))),
                              Identificador(t.coluna(int(Veiculo::Origem))), Identificador(t.nome),
                              Identificador(t.periodo),
                              Identificador(t.coluna(int(Veiculo::Situacao))),
                              Identificador(o.tabela.nome), Identificador(o.tabela.campo()),
                              Identificador(o.tabela.periodo)),
                     {c.sessao.chavePeriodo(), o.situacao, c.sessao.chavePeriodo()});
                 !q.eof(); q.proximo())
                falha(Descricao28::Titulo(), QString::fromUtf8(o.prefixo) + q.texto(0),
                      QString::fromUtf8(o.rotulo) + q.texto(1) + QStringLiteral(" não cadastrado"),
                      QStringLiteral("Cadastrar corretamente os Dados do Veículo"));
        }
    }

    // Must run last, as it reads the final count. Only vehicles count as movement: a period with
    // valid origins and no vehicle still gets the notice.
    void semMovimento()
    {
        if (falhas > 0) return;
        const TabelaAnexo& t = Descricao28::Veiculos();
        // The query selects the constant 1, so a null answer can only mean that no row was found.
        if (!c.banco
                 .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                              .arg(Identificador(t.nome), Identificador(t.periodo)),
                          {c.sessao.chavePeriodo()})
                 .isNull())
            return;
        InformaMovimentoAusente(DefinicaoCritica28(), c);
    }
};

} // namespace

// The order of the calls is the order in which the problems are inserted.
void Critica28(ContextoCritica& c)
{
    Verificacao28 k{c};
    k.aquisicoes();
    k.locacoes();
    k.cessoes();
    k.veiculos();
    k.codigos();
    k.origens();
    k.semMovimento();
}

const DefinicaoCritica& DefinicaoCritica28()
{
    // Built once, on the first call, and shared by reference afterwards. The object is const, so
    // further settings belong inside the lambda, before it returns.
    static const DefinicaoCritica d = [] {
        DefinicaoCritica r = ComPergunta(
            CriticaDoAnexo(28,
                           {QStringLiteral("28 - Relação da Frota de Veículos Automotores"),
                            QStringLiteral("28 - Relação da Frota de Veículos Automotores ")},
                           FormaMovimento::Pergunta, Critica28,
                           QStringLiteral("Erro ao tentar críticar Informações do Anexo 28.")),
            QStringLiteral("Movimento não encontrado para o Anexo 28."));
        r.problemaMovimento = QStringLiteral("Movimento do Anexo 28 não informado.");
        r.solucaoMovimento = QStringLiteral("Digitar informações do Anexo 28.");
        return r;
    }();
    return d;
}
