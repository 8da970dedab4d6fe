/*
 * Checks the Annex 14 chain up to the session's period and adds the faults it finds to the
 * context's problem list. Critica14 drives it: it deletes orphan rows and commits, then opens one
 * reading transaction under which the sections run one after another. The record sections walk a
 * statement with percorre, take the fields by mark through Campos, and pass them as texts to a
 * Valida function whose answer becomes a problem row. The balance section builds SomasCadeia,
 * which adds up whole tables in memory, and compares what is committed, liquidated and paid. A
 * company goes through payments and annulments alone. verificaPessoas42 is a check of its own that
 * Critica14 does not call, and DefinicaoCritica14 ties the run to the titles its rows are filed
 * under.
 */
#include "CriticasEnvio.h"

#include "annexes/frames/ValoresCritica.h"

#include "annexes/annex14/CriticasAnexo14.h"
#include "annexes/annex14/LeituraAnexo14.h"
#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/kestal/PesquisasAnexo42.h"
#include "annexes/kestal/descricao/DescricaoAnexo42.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

#include <QHash>
#include <QtNumeric>
#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How a stored field reaches the record checks.
enum class Tipo { Texto, Data, Valor };

// A mark with the way its value becomes text. Tipo defaults to Texto, so a list entry may be the
// bare mark, as in {"credor"}.
struct Campo
{
    // Has to be a string literal, or text that lives as long and does not change: Campos
    // recognises a mark by this address, not by its characters.
    const char* coluna;
    Tipo tipo = Tipo::Texto;
};

// The name of a column of the chain by its mark ("notaEmpenho": DescricaoAnexo14.cpp).
QString nomeDaMarca(const char* marca)
{
    // Puts the mark back between braces, the form the statements here use, so that "notaEmpenho"
    // goes through the same translation as "{notaEmpenho}" inside a longer SQL text.
    return ComTabelasAnexo14(QLatin1Char('{') + QLatin1String(marca) + QLatin1Char('}'));
}

// The columns a section reads, by their marks, for its statement's select list:
// only what its checks use is fetched.
QString selecao(std::initializer_list<const char*> marcas)
{
    QStringList nomes;
    for (const char* m : marcas)
        nomes << nomeDaMarca(m);
    return nomes.join(QStringLiteral(", "));
}

// The fields of a statement's current row by their marks, each mark sought once:
// a section reads some twenty fields of every row of a year, read as what they
// are stored as (no QVariant but where one is asked for).
class Campos
{
public:
    // Keeps a reference to the statement, so it must not outlive it. m_ultimos gets one place per
    // column, which makes any index that indice finds valid in it.
    explicit Campos(const Consulta& r) : m_r(r), m_ultimos(size_t(r.colunas())) {}
    QVariant valor(const char* coluna)
    {
        const int i = indice(coluna);
        // An unknown column fails as the statement's own lookup does.
        return i < 0 ? m_r.valor(nomeDaMarca(coluna)) : m_r.valor(i);
    }
    bool nulo(const char* coluna)
    {
        // For a known column the storage type answers, and no QVariant is made. Callers ask this
        // before texto wherever an absent value and an unknown one need different messages,
        // because texto turns both null and empty into the empty text.
        const int i = indice(coluna);
        return i < 0 ? m_r.valor(nomeDaMarca(coluna)).isNull()
                     : m_r.tipo(i) == Consulta::Tipo::Nulo;
    }
    // The field as text, null as the empty text. Ids repeat from row to row: the
    // text of a column's last whole number is kept.
    QString texto(const char* coluna)
    {
        const int i = indice(coluna);
        if (i < 0) return m_r.valor(nomeDaMarca(coluna)).toString();
        if (m_r.tipo(i) != Consulta::Tipo::Inteiro) return m_r.texto(i);
        Ultimo& u = m_ultimos[size_t(i)];
        const qint64 n = m_r.inteiro(i);
        // `lido` tells a first value of 0 from the initial numero of 0, which would otherwise
        // answer with an empty text. With ids 7, 7, 9 in successive rows, the number is turned
        // into text twice, not three times.
        if (!u.lido || u.numero != n) u = {true, n, QString::number(n)};
        return u.texto;
    }

private:
    // Asked some twenty times a row: the marks are the callers' literals, found
    // by their address in a small table (marks that fall on one place there are
    // found in the list of all), a mark's column sought by name once.
    int indice(const char* coluna)
    {
        // The shift drops the low bits of the address and the remainder picks one of the 61
        // places. Two marks that share a place keep displacing each other there, which costs a
        // search of m_indices but still gives the right column.
        auto& lugar = m_lugares[(quintptr(coluna) >> 3) % m_lugares.size()];
        // An unused place holds a null pointer, which no literal's address equals, so it cannot be
        // taken for a hit.
        if (lugar.first == coluna) return lugar.second;
        auto it = std::find_if(m_indices.cbegin(), m_indices.cend(),
                               [&](const auto& m) { return m.first == coluna; });
        // The same mark written as two literals may have two addresses. It then gets two entries
        // with the same column: one more search by name, the same answer.
        if (it == m_indices.cend()) {
            const int i = m_r.indiceColuna(nomeDaMarca(coluna));
            // A name that is not in the statement is not remembered, so it is sought again at the
            // next call; the callers then go by name through m_r.valor.
            if (i < 0) return i;
            it = m_indices.insert(m_indices.cend(), {coluna, i});
        }
        // Overwrites whatever mark held the place. The displaced one is still in m_indices.
        lugar = *it;
        return it->second;
    }

    struct Ultimo
    {
        bool lido = false;
        qint64 numero = 0;
        QString texto;
    };
    const Consulta& m_r;
    std::array<std::pair<const char*, int>, 61> m_lugares{};
    std::vector<std::pair<const char*, int>> m_indices;
    std::vector<Ultimo> m_ultimos;
};

// Goes once through the rows of a statement, a year of them, with their fields
// by name; the rows are not kept.
void percorre(const Banco& b, const QString& sql, const QVariantList& parametros,
              const std::function<void(Campos&)>& linha)
{
    // Made at the first row, since it needs the statement, and kept for the rest so that columns
    // are looked up once. This relies on b.percorre passing the same Consulta object for all rows
    // of the walk. A statement without rows makes no Campos and does not call `linha`.
    std::optional<Campos> campos;
    b.percorre(sql, parametros, [&](const Consulta& r) {
        if (!campos) campos.emplace(r);
        linha(*campos);
    });
}

// Dates and amounts go through the conversions of stored fields, which need the QVariant. Plain
// text leaves the switch for Campos::texto and its kept id texts, so ids and codes should stay
// Tipo::Texto.
QString texto(Campos& r, const Campo& k)
{
    switch (k.tipo) {
    case Tipo::Data:
        return TextoDataCampo(r.valor(k.coluna));
    case Tipo::Valor:
        return TextoValorCampo(r.valor(k.coluna));
    case Tipo::Texto:
        break;
    }
    return r.texto(k.coluna);
}

QString t(Campos& r, const char* coluna)
{
    return r.texto(coluna);
}

// True for a text that is blank or stands for zero: "", "  ", "000" and "0.00" are, "010" and
// "12A" are not. The digits are compared one by one, so a long document number need not pass
// through a double.
bool vazioOuZero(const QString& s)
{
    const QStringView v = QStringView(s).trimmed();
    if (v.isEmpty()) return true;
    // Documents and codes are plain digits nearly always: zero when every digit is.
    if (std::all_of(v.begin(), v.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return std::all_of(v.begin(), v.end(), [](QChar ch) { return ch == u'0'; });
    // Reached when some character is not a digit. Text that does not parse as a number counts as
    // filled in, hence the test of `ok` beside the value.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == 0;
}

// The lookups of the commitments, once an id: the chain is read in one
// transaction, so an id answers the same all through it, and a year of
// commitments names few of them.
struct Pesquisas
{
    // The lookups capture copies of the session or of its database, so nothing refers to the
    // constructor's argument afterwards. The kept answers hold while the looked-up tables do not
    // change, which is why Critica14 makes this object inside its reading transaction and drops it
    // at the end of the branch.
    explicit Pesquisas(const Sessao& s)
        : responsavel42{[b = s.banco](const QString& id) {
              return Anexo42::ExisteResponsavel(b, id);
          }},
          codigoFonte{[s](const QString& id) { return PesquisasBanco::BuscaCodigoFonte(s, id); }},
          tipoProcedimento{
              [b = s.banco](const QString& id) { return RetornaDescricaoTipoProcedimento(b, id); }},
          unidade{[b = s.banco](const QString& id) {
              return PesquisasBanco::RetornaCodigoUnidadeOrcamentaria(b, id);
          }},
          funcao{[b = s.banco](const QString& id) {
              return PesquisasBanco::RetornaCodigoFuncao(b, id);
          }},
          subfuncao{[b = s.banco](const QString& id) {
              return PesquisasBanco::RetornaCodigoSubfuncao(b, id);
          }},
          projeto{[b = s.banco](const QString& id) {
              return PesquisasBanco::RetornaCodigoProgramaProjeto(b, id);
          }}
    {
    }
    MemoPesquisa<bool> responsavel42;
    MemoPesquisa<QString> codigoFonte;
    MemoPesquisa<QString> tipoProcedimento;
    MemoPesquisa<QString> unidade;
    MemoPesquisa<QString> funcao;
    MemoPesquisa<QString> subfuncao;
    MemoPesquisa<QString> projeto;
};

// Deletes the rows of the chain whose parent is gone, level by level. If commitment 3 is missing,
// its liquidation 7 goes first, then the payments of 7, then the annulments of those payments, all
// in one pass because of the order of the levels.
void reparaOrfaos(const Banco& b)
{
    using Descricao14::Nivel;
    using Descricao14::Tabela;
    // One transaction for all the levels, so that the chain is not left cleaned halfway, with
    // children still hanging from parents already deleted.
    Transacao tr(b);
    // Parents before their children: a row whose parent goes is itself an orphan next.
    for (Nivel n : {Nivel::Liquidacao, Nivel::Pagamento, Nivel::AnulacaoEmpenho,
                    Nivel::AnulacaoLiquidacao, Nivel::AnulacaoPagamento}) {
        // The second of the child's keys (chaves.at(1)) is used as its link to the parent, and the
        // parent's campo() as the id it is matched with. A change to the order of the keys in the
        // annex description would make this delete compare the wrong column.
        const TabelaAnexo& filho = Tabela(n);
        const TabelaAnexo& pai = Tabela(Descricao14::Pai(n));
        // As "NOT IN" the parents' ids, a parent sought by its key, not every id
        // gathered first; a row with no parent id goes only when there are no parents.
        b.executa(
            QStringLiteral("DELETE FROM %1 WHERE NOT EXISTS (SELECT 1 FROM %4 WHERE %4.%3 = %1.%2) "
                           "AND (%1.%2 IS NOT NULL OR NOT EXISTS (SELECT 1 FROM %4))")
                .arg(Identificador(filho.nome), Identificador(filho.chaves.at(1)),
                     Identificador(pai.campo()), Identificador(pai.nome)));
    }
    tr.confirma();
}

// Checks the commitments of the session's period and those before it. Rows of type 4, which
// liquidacoes calls reinforcements, and rows without a type are left out. Each row first goes
// through the record check as a whole, then its links are looked up one by one, so a single
// commitment can add several problem rows.
void empenhos(ContextoCritica& c, Pesquisas& q)
{
    ListaProblemas& p = c.problemas;
    // The space at the end belongs to the title. DefinicaoCritica14 lists "14 - Empenhos" and "14
    // - Empenhos " as two titles, and both are used in this function, so trimming one would file
    // its rows under the other.
    const QString titulo = QStringLiteral("14 - Empenhos ");
    const QString detalhe = QStringLiteral("Anexo 14 ");
    const QString cadastrarOrdenador =
        QStringLiteral("Cadastrar o Ordenador de Despesa (Anexo 42 - Pelo Kestal) corretamente. ");
    const QString correcaoImportacao =
        QStringLiteral("Proceder com a correção do arquivo de importação. ");
    // Built once for the life of the program: it holds column and table names alone, and the
    // period is bound at each run. A field read in the walk below must have its mark in this list.
    static const QString sql =
        QStringLiteral("SELECT %1 FROM %2")
            .arg(selecao({"notaEmpenho",     "processoDespesa", "periodo",       "tipoDoEmpenho",
                          "fonte",           "credor",          "ordenador",     "recurso",
                          "dataEmpenho",     "valorEmpenho",    "categoria",     "grupo",
                          "modalidade",      "elemento",        "desdobramento", "subfuncao",
                          "reciboLicitacao", "procedimento",    "unidade",       "funcao",
                          "projeto"}),
                 ComTabelasAnexo14(
                     QStringLiteral("{empenho} WHERE {periodo} <= ? AND {tipoDoEmpenho} IS NOT "
                                    "NULL AND {tipoDoEmpenho} <> 4")));
    percorre(c.banco, sql, {c.sessao.chavePeriodo()}, [&](Campos& r) {
        const QString nota = t(r, "notaEmpenho");
        const QString processo = t(r, "processoDespesa");
        const QString periodo = t(r, "periodo");
        const auto linha = [&](const QString& problema, const QString& solucao) {
            p.InsereProblema(titulo, detalhe, problema, solucao);
        };

        // FaltasRegistro is true when the record is complete, so `!f` is the faulty case, and
        // f.texto, placed after the note, says what is wrong. The arguments are matched by
        // position, and nearly all are QString, so the compiler would not notice two of them
        // swapped.
        if (const FaltasRegistro f = ValidaEmpenhosAnexo14(
                c.banco, nota, processo, t(r, "tipoDoEmpenho"), t(r, "fonte"), t(r, "credor"),
                t(r, "ordenador"), t(r, "recurso"), texto(r, {"dataEmpenho", Tipo::Data}),
                texto(r, {"valorEmpenho", Tipo::Valor}), t(r, "categoria"), t(r, "grupo"),
                t(r, "modalidade"), t(r, "elemento"), t(r, "desdobramento"), t(r, "subfuncao"),
                t(r, "reciboLicitacao"), periodo, c.dialogo.falha);
            !f)
            p.InsereProblema(QStringLiteral("14 - Empenhos"), QStringLiteral("Empenho: "),
                             nota + f.texto,
                             QStringLiteral("Preencha os Dados do Empenho Corretamente "));

        // Tests the stored value itself, not the text that was made of it for the record check
        // above.
        if (DataCampoInvalida(r.valor("dataEmpenho")))
            linha(QStringLiteral(" - Data do empenho em formato inválido"),
                  QStringLiteral("Cadastrar corretamente a data do empenho. "));

        const QString ordenador = t(r, "ordenador");
        if (r.nulo("ordenador")) {
            linha(QStringLiteral(" - Ordenador de Despesa não foi informado no Emmpenho, Processo "
                                 "de Despesa Número: ") +
                      processo + QLatin1Char('.'),
                  QStringLiteral("Cadastrar o Ordenador de Despesa no Empenho. "));
        } else {
            QString documento = LeituraAnexo14::DocumentoPessoa(c.banco, ordenador);
            if (vazioOuZero(documento)) {
                // Copied before ValidaCPF is given the variable, so that the message shows the
                // document as it was read, whatever ValidaCPF does with its argument.
                const QString mostrado = documento;
                if (!ValidaCPF(documento))
                    linha(QStringLiteral(" -  Ordenador de Despesa inválido. ") + mostrado,
                          cadastrarOrdenador);
                if (!q.responsavel42(ordenador))
                    linha(QStringLiteral(" - Não há Ordenador de Despesa cadastrado."),
                          cadastrarOrdenador);
            }
        }

        const QString credor = t(r, "credor");
        if (r.nulo("credor")) {
            linha(QStringLiteral(" - Credor não foi informado no Emmpenho, Processo de Despesa "
                                 "Número: ") +
                      processo + QLatin1Char('.'),
                  cadastrarOrdenador);
        } else if (vazioOuZero(LeituraAnexo14::DocumentoPessoa(c.banco, credor))) {
            // The row about Annex 42 depends on this lookup, the one after it does not: a creditor
            // with an empty or zero document who is also missing from Annex 42 gets both.
            if (!q.responsavel42(credor))
                linha(QStringLiteral(" - Não há Credor cadastrado."), cadastrarOrdenador);
            linha(QStringLiteral(" - Não há credor cadastrado."),
                  QStringLiteral("Cadastrar a pessoa do credor corretamente. "));
        }

        // Null is tested before the lookup because t() gives the empty text for it, and the row
        // would then say that the source was not found when none was entered. The same split is
        // made below for function, subfunction and project. The trim makes a code of blanks count
        // as not found.
        if (r.nulo("fonte"))
            p.InsereProblema(QStringLiteral("14 - Empenhos"), detalhe,
                             QStringLiteral(" - A fonte especificada não foi espeficada no "
                                            "Empenho. Processo de Despesa: ") +
                                 processo + QLatin1Char('.'),
                             QStringLiteral("Informar a fonte no Empenho. "));
        else if (q.codigoFonte(t(r, "fonte")).trimmed().isEmpty())
            linha(QStringLiteral(" Empenho Nº ") + nota + QStringLiteral(", Movimento : ") +
                      periodo + QStringLiteral(". A fonte não foi encontrada."),
                  QStringLiteral("Cadastrar a fonte corretamente. "));

        // There is no branch for null here: a commitment without a procedure reaches the lookup as
        // the empty text and, if nothing is found, the message quotes ''.
        const QString tipo = t(r, "procedimento");
        if (q.tipoProcedimento(tipo).isEmpty())
            linha(QStringLiteral(" - O tipo de Procedimento Licitatório '") + tipo +
                      QStringLiteral("' não existe."),
                  correcaoImportacao);
        // The code found is tested, not the id: a unit whose code is empty or all zeros, such as
        // "00", counts as missing. The subfunction is judged the same way, while function and
        // project are faulty only when their code is empty.
        if (vazioOuZero(q.unidade(t(r, "unidade"))))
            linha(QStringLiteral(" - A Unidade Organizacional não existe."),
                  QStringLiteral("Proceder com o cadastro. "));

        if (r.nulo("funcao"))
            linha(QStringLiteral(" - Classificação Funcional não foi especificada no Empenho, "
                                 "Processo de Despesa: ") +
                      processo + QLatin1Char('.'),
                  correcaoImportacao);
        else if (q.funcao(t(r, "funcao")).isEmpty())
            linha(QStringLiteral(" - A Função especificada não existe."), correcaoImportacao);

        if (r.nulo("subfuncao"))
            linha(QStringLiteral(" - A Sub Função não foi especificada no Empenho, Processo de "
                                 "Despesa: ") +
                      processo + QLatin1Char('.'),
                  correcaoImportacao);
        else if (vazioOuZero(q.subfuncao(t(r, "subfuncao"))))
            linha(QStringLiteral(" - A Sub Função especificada não existe."), correcaoImportacao);

        if (r.nulo("projeto"))
            linha(QStringLiteral(" - O Projeto não foi especificado no Empenho, Processo de "
                                 "Despesa: ") +
                      processo + QLatin1Char('.'),
                  QStringLiteral("Proceder com a correção cadastral de projetos no Empenho. "));
        else if (q.projeto(t(r, "projeto")).isEmpty())
            linha(QStringLiteral(" - O Projeto não foi encontrado."),
                  QStringLiteral("Proceder com a correção cadastral do empenho"));
    });
}

// Answers the rows added that do not count against the missing-movement question.
int liquidacoes(ContextoCritica& c)
{
    ListaProblemas& p = c.problemas;
    int naoContadas = 0;
    // Looks for liquidations tied to a commitment of type 4. No period is bound, so those of later
    // periods are listed too. The texts are read by position, 0 to 2, in the order of the select
    // list.
    for (Consulta r = c.banco.consulta(ComTabelasAnexo14(
             QStringLiteral("SELECT m.{processoDespesa}, m.{notaEmpenho}, l.{processoPagamento} "
                            "FROM {liquidacao} l INNER JOIN {empenho} m "
                            "ON l.{empenhoDaLiquidacao} = m.{idEmpenho} "
                            "WHERE m.{tipoDoEmpenho} = 4")));
         !r.eof(); r.proximo()) {
        p.InsereProblema(QStringLiteral("14 - Liquidações"),
                         QStringLiteral("Empenho: 'Nº Processo - ") + r.texto(0) +
                             QStringLiteral(", Nota de Empenho: ") + r.texto(1) +
                             QStringLiteral("', Liquidação: ") + r.texto(2),
                         QStringLiteral("Liquidação relacionada a um reforço"),
                         QStringLiteral("Verificar cadastro da liquidação"));
        ++naoContadas;
    }

    static const QString sql =
        QStringLiteral("SELECT %1 FROM %2")
            .arg(selecao({"processoPagamento", "empenhoDaLiquidacao", "tipoDoDocumentoFiscal",
                          "documentoFiscal", "serieDocumentoFiscal", "emissaoDocumentoFiscal",
                          "chaveAcesso", "valorFaturado", "documentoLiquidacao", "dataLiquidacao",
                          "valorLiquidacao", "credor", "responsavel", "periodo"}),
                 ComTabelasAnexo14(QStringLiteral("{liquidacao} WHERE {periodo} <= ?")));
    // Walks the liquidations up to the session's period. The inner join of the statement above
    // does not apply here, so a liquidation is checked whatever the type of its commitment.
    percorre(c.banco, sql, {c.sessao.chavePeriodo()}, [&](Campos& r) {
        const QString processo = t(r, "processoPagamento");
        const QString idEmpenho = t(r, "empenhoDaLiquidacao");
        if (const FaltasRegistro f = ValidaLiquidacoesAnexo14(
                c.banco, idEmpenho, t(r, "tipoDoDocumentoFiscal"), processo,
                t(r, "documentoFiscal"), t(r, "serieDocumentoFiscal"),
                texto(r, {"emissaoDocumentoFiscal", Tipo::Data}), t(r, "chaveAcesso"),
                texto(r, {"valorFaturado", Tipo::Valor}), t(r, "documentoLiquidacao"),
                texto(r, {"dataLiquidacao", Tipo::Data}),
                texto(r, {"valorLiquidacao", Tipo::Valor}), t(r, "credor"), t(r, "responsavel"),
                t(r, "periodo"), c.dialogo.falha);
            !f)
            p.InsereProblema(QStringLiteral("14 - Liquidações"), QStringLiteral("Liquidação: "),
                             processo + f.texto,
                             QStringLiteral("Preencha os Dados da Liquidação Corretamente "));
        // The emission date is judged when the number answered for the liquidation's commitment is
        // below 39; from 39 on, an invalid date adds no row here. The argument is the commitment's
        // id, not the liquidation's.
        if (RetornaTipoProcedimento(c.banco, idEmpenho, c.dialogo.falha) < 39 &&
            DataCampoInvalida(r.valor("emissaoDocumentoFiscal")))
            p.InsereProblema(QStringLiteral("14 - Liquidações "), QStringLiteral("Anexo 14 "),
                             QStringLiteral(" - Data da emissão do documento fiscal em formato "
                                            "inválido"),
                             QStringLiteral("Cadastrar corretamente a data da emissão do "
                                            "documento fiscal. "));
    });
    return naoContadas;
}

// The four sections that pass each row to its record check.
using Validacao = FaltasRegistro (*)(const Banco&, const QStringList&, const FalhaAnexo14&);
// What one call of validaSecao needs to know about its section: the level whose table is read, the
// fields to fetch, the check to call and the texts of the problem row.
struct SecaoValidacao
{
    Descricao14::Nivel nivel;
    // The order is a contract with `valida`: the text of campos[i] arrives there as v[i]. Adding,
    // removing or moving a field means renumbering the arguments in that section's lambda.
    QVector<Campo> campos;
    // A plain function pointer, so the lambdas given here cannot capture anything; what they use
    // comes in through their parameters.
    Validacao valida;
    const char* titulo;
    const char* detalhe; // followed by the column below
    const char* nomeDetalhe;
    bool detalheComPeriodo; // then "Movimento: " and the period
    const char* solucao;
};

// Builds the select list from the section's own fields, reads the level's rows up to the session's
// period and adds a problem for each row its check refuses. The walk is the same for payments and
// for all annulments; what differs is in SecaoValidacao.
void validaSecao(ContextoCritica& c, const SecaoValidacao& s)
{
    // The row texts are made once a section, not once a faulty row.
    const QString titulo = QString::fromUtf8(s.titulo);
    const QString inicioDetalhe = QString::fromUtf8(s.detalhe);
    const QString solucao = QString::fromUtf8(s.solucao);
    // One list serves all rows: it is emptied and refilled at each, in the order of s.campos,
    // instead of being built anew.
    QStringList v;
    v.reserve(s.campos.size());
    QStringList colunas;
    for (const Campo& k : s.campos)
        colunas << nomeDaMarca(k.coluna);
    // These columns may already be among the section's fields and then appear twice in the select.
    // Both copies hold the same value, so it does not matter which of them the search by name
    // finds.
    colunas << nomeDaMarca(s.nomeDetalhe) << nomeDaMarca("periodo");
    percorre(c.banco,
             QStringLiteral("SELECT %1 FROM %2 WHERE %3 <= ?")
                 .arg(colunas.join(QStringLiteral(", ")),
                      Identificador(Descricao14::Tabela(s.nivel).nome),
                      Identificador(Descricao14::Tabela(s.nivel).periodo)),
             {c.sessao.chavePeriodo()}, [&](Campos& r) {
                 v.clear();
                 for (const Campo& k : s.campos)
                     v << texto(r, k);
                 const FaltasRegistro f = s.valida(c.banco, v, c.dialogo.falha);
                 // True means that nothing is missing, so the row is left before any text is put
                 // together.
                 if (f) return;
                 QString detalhe = inicioDetalhe + t(r, s.nomeDetalhe);
                 // With the flag set, the annulment with note 12 in period 3 is shown as
                 // "Anulação: 12Movimento: 3"; without it the detail ends at the 12.
                 if (s.detalheComPeriodo)
                     detalhe += QStringLiteral("Movimento: ") + t(r, "periodo");
                 c.problemas.InsereProblema(titulo, detalhe, f.texto, solucao);
             });
}

const char* const SolucaoAnulacao = "Preencha os Dados da Anulação Corretamente ";

// Payments and their annulments are kept in one function because a company is checked for both,
// without the commitments and liquidations of the other bodies.
void pagamentos(ContextoCritica& c)
{
    validaSecao(c, {Descricao14::Nivel::Pagamento,
                    {{"liquidacaoDoFilho"},
                     {"conta"},
                     {"especiePagamento"},
                     {"documentoPagamento"},
                     {"dataPagamento", Tipo::Data},
                     {"credor"},
                     {"valorPagamento", Tipo::Valor},
                     {"retencao"},
                     {"periodo"}},
                    [](const Banco& b, const QStringList& v, const FalhaAnexo14& falha) {
                        return ValidaPagamentosAnexo14(b, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                       v[7], v[8], falha);
                    },
                    "14 - Pagamentos",
                    "Pagamento: ",
                    "documentoPagamento",
                    false,
                    "Preencha os Dados do Pagamento Corretamente "});
    // This check takes the date before the reason, unlike the two in anulacoes, so the field lists
    // cannot be shared between them.
    validaSecao(c, {Descricao14::Nivel::AnulacaoPagamento,
                    {{"pagamentoDaAnulacao"},
                     {"notaAnulacao"},
                     {"valorAnulado", Tipo::Valor},
                     {"dataAnulacao", Tipo::Data},
                     {"motivoAnulacao"},
                     {"periodo"}},
                    [](const Banco& b, const QStringList& v, const FalhaAnexo14& falha) {
                        return ValidaAnulacoesPagamentoAnexo14(b, v[0], v[1], v[2], v[3], v[4],
                                                               v[5], falha);
                    },
                    "14 - Anulação de Pagamentos",
                    "Anulação: ",
                    "notaAnulacao",
                    false,
                    SolucaoAnulacao});
}

// Checks the annulments of commitments and of liquidations. Both take the same fields after the
// parent's id, so one list is written and the parent's column is put in front of it: v[0] is the
// parent, v[1] to v[5] are the shared fields.
void anulacoes(ContextoCritica& c)
{
    // The reason comes before the date here.
    const QVector<Campo> campos = {{"notaAnulacao"},
                                   {"valorAnulado", Tipo::Valor},
                                   {"motivoAnulacao"},
                                   {"dataAnulacao", Tipo::Data},
                                   {"periodo"}};
    validaSecao(
        c, {Descricao14::Nivel::AnulacaoEmpenho, QVector<Campo>{{"empenhoDaAnulacao"}} + campos,
            [](const Banco& b, const QStringList& v, const FalhaAnexo14& falha) {
                return ValidaAnulacoesEmpenhoAnexo14(b, v[0], v[1], v[2], v[3], v[4], v[5], falha);
            },
            "14 - Anulação de Empenhos", "Anulação: ", "notaAnulacao", true, SolucaoAnulacao});
    validaSecao(
        c, {Descricao14::Nivel::AnulacaoLiquidacao, QVector<Campo>{{"liquidacaoDoFilho"}} + campos,
            [](const Banco& b, const QStringList& v, const FalhaAnexo14& falha) {
                return ValidaAnulacoesLiquidacaoAnexo14(b, v[0], v[1], v[2], v[3], v[4], v[5],
                                                        falha);
            },
            "14 - Anulação de Liquidação", "Anulação: ", "notaAnulacao", true, SolucaoAnulacao});
}

// The sums of the chain that the balance rows compare, as grouped statements
// with SUM would give them: each table read once, whole and in id order, and its
// amounts added here, joined to the commitments by id. Whole numbers are added
// exactly, as SUM adds them; a sum that meets any other kind of amount (a real, a
// text) or overflows is asked of SQLite itself for its group alone, so that it
// comes out as SUM makes it.
class SomasCadeia
{
public:
    // The order of the reads matters. leEmpenhos fills the ids and groups that the others look up,
    // and leLiquidacoes fills the table through which lePagamentos reaches the commitment. After
    // construction the object is only read.
    explicit SomasCadeia(const Banco& b)
    {
        leEmpenhos(b);
        leAnulacoesEmpenho(b);
        leLiquidacoes(b);
        lePagamentos(b);
        leAnulacoesFilhos(b);
    }

    struct Saldo
    {
        Moeda empenhado, liquidado, pago;
    };
    // A commitment counts with every row of the same note, process and budget
    // unit (none of them null); the other levels hang from the commitment itself.
    Saldo saldo(qint64 id) const
    {
        // An unknown id answers with zeros, and a commitment outside any group has zero committed,
        // so whatever is liquidated on it exceeds that. Example: 100 and a reinforcement of 50
        // under the same note, process and unit, with 30 annulled, give 120 committed; 130
        // liquidated with 20 annulled give 110, which fits.
        const auto i = m_ids.lugar(id);
        if (!i) return {};
        const Empenho& e = m_empenhos[*i];
        const Moeda empenhado =
            e.grupo < 0 ? Moeda() : m_empenhado[size_t(e.grupo)] - m_anulado[size_t(e.grupo)];
        return {empenhado, e.somas[Liquidado] - e.somas[AnuladoLiquidacao],
                e.somas[Pago] - e.somas[AnuladoPagamento]};
    }

private:
    // The values are places in Empenho::somas, and Niveis is their count. The statement in
    // leAnulacoesFilhos writes 2 and 3 for AnuladoLiquidacao and AnuladoPagamento as plain
    // numbers, so a new or moved entry has to be carried over there.
    enum Nivel { Liquidado, Pago, AnuladoLiquidacao, AnuladoPagamento, Niveis };
    struct Empenho
    {
        // Place in m_empenhado and m_anulado; -1 when the note, the process or the unit is null,
        // as SQL equality matches no null.
        int grupo = -1;
        std::array<Moeda, Niveis> somas{};
    };

    // A SUM of whole numbers, exact while it lasts; a null adds nothing.
    struct Soma
    {
        qint64 total = 0;
        // Once false it stays false and `total` no longer means anything: the owner of the sum
        // must then ask SQLite instead of using it.
        bool exata = true;
        void soma(const Consulta& r, int coluna, bool negativo = false)
        {
            const Consulta::Tipo tipo = r.tipo(coluna);
            if (tipo == Consulta::Tipo::Nulo) return;
            const qint64 v = tipo == Consulta::Tipo::Inteiro ? r.inteiro(coluna) : 0;
            // The smallest 64-bit number has no positive counterpart, so it is caught before -v is
            // worked out; the order of these conditions guards that. Amounts of 500, null and a
            // deduction of 200 leave 300 and the sum still exact.
            if (tipo != Consulta::Tipo::Inteiro ||
                (negativo && v == std::numeric_limits<qint64>::min()) ||
                qAddOverflow(total, negativo ? -v : v, &total))
                exata = false;
        }
    };

    // A sum as the statement gives it: null (no row) and no amount count as zero.
    static Moeda valor(const QVariant& v) { return ValorCampo(v).value_or(Moeda()); }
    // The sum of one group, asked of SQLite (the group's commitment bound).
    static Moeda doBanco(const Banco& b, const QString& sql, qint64 id)
    {
        return valor(b.escalar(sql, {id}));
    }
    // Ids are whole numbers; any other link matches no row.
    static std::optional<qint64> id(const Consulta& r, int coluna)
    {
        if (r.tipo(coluna) != Consulta::Tipo::Inteiro) return std::nullopt;
        return r.inteiro(coluna);
    }
    std::optional<size_t> lugarEmpenho(const Consulta& r, int coluna) const
    {
        // Empty in two cases: the link is not a whole number, or it names no commitment that was
        // read.
        const auto e = id(r, coluna);
        return e ? m_ids.lugar(*e) : std::nullopt;
    }

    // What GROUP BY takes as one value of a column: numbers by value, texts by the
    // column's collation (NOCASE: ASCII letters without case), blobs by their bytes.
    // Each part is its kind and a fixed-width number, then the text or bytes of
    // that length; written into one buffer, with no text made for the pieces
    // (a year of commitments is read here).
    static void acrescentaNumero(QString& chave, quint64 n)
    {
        // Four 16-bit units, the lowest first: 65537 becomes 1, 1, 0, 0. The fixed width lets the
        // part that follows start at a known place.
        for (int i = 0; i < 4; ++i)
            chave += QChar(char16_t(n >> (16 * i)));
    }
    static void acrescentaChave(QString& chave, const Consulta& r, int coluna, bool semCaixa)
    {
        // The length written before a text or a blob keeps neighbouring parts from running
        // together: note "12" with process "3" and note "1" with process "23" have the same
        // characters in a row but different keys.
        switch (r.tipo(coluna)) {
        case Consulta::Tipo::Inteiro:
            chave += u'I';
            acrescentaNumero(chave, quint64(r.inteiro(coluna)));
            return;
        case Consulta::Tipo::Real: {
            const double d = r.valor(coluna).toDouble();
            chave += u'R';
            // 0.0 and -0.0 are equal but differ in their bits, so both are written as 0.0 to get
            // one key.
            acrescentaNumero(chave, std::bit_cast<quint64>(d == 0 ? 0.0 : d));
            return;
        }
        case Consulta::Tipo::Blob: {
            const QByteArray bytes = r.valor(coluna).toByteArray();
            chave += u'B';
            acrescentaNumero(chave, quint64(bytes.size()));
            // Through uchar, so that a byte above 127 is not widened as a negative number; each
            // byte takes one character of the key.
            for (const char c : bytes)
                chave += QChar(uchar(c));
            return;
        }
        // Texts come here. A null would too, but leEmpenhos leaves out rows with a null in one of
        // these columns before it makes a key.
        default: {
            const QString t = r.texto(coluna);
            chave += u'T';
            acrescentaNumero(chave, quint64(t.size()));
            const qsizetype inicio = chave.size();
            chave += t;
            // Folds the text just added, from `inicio` on, and nothing before it: a unit of an
            // earlier number may happen to equal the code of a small letter and must stay as it
            // is. "ne-1a" becomes "NE-1A", while accented letters are left alone, as NOCASE leaves
            // them.
            if (semCaixa)
                for (QChar* c = chave.data() + inicio; c != chave.data() + chave.size(); ++c)
                    if (*c >= u'a' && *c <= u'z') *c = QChar(c->unicode() - u'a' + u'A');
            return;
        }
        }
    }

    // The groups of a year of commitments by their keys, numbered as they come.
    class Grupos
    {
    public:
        // The group of the key, a new one at the end when it is not there.
        int grupo(const QString& chave)
        {
            if (const auto g = m_grupos.constFind(chave); g != m_grupos.cend()) return *g;
            // Taken before the insertion, so the groups are numbered 0, 1, 2 without gaps.
            // leEmpenhos counts on that to tell a new group by its number and to use it as an
            // index.
            const int g = int(m_grupos.size());
            m_grupos.insert(chave, g);
            return g;
        }

    private:
        QHash<QString, int> m_grupos;
    };

    // Reads all commitments, of any type and period, and fills m_ids, m_empenhos and the committed
    // sum of each group. Reinforcements are included on purpose of the sum: they share their
    // commitment's key and so raise its total.
    void leEmpenhos(const Banco& b)
    {
        static const QString sql = ComTabelasAnexo14(QStringLiteral(
            "SELECT {idEmpenho}, {notaEmpenho}, {processoDespesa}, {unidade}, {valorEmpenho} "
            "FROM {empenho} ORDER BY {idEmpenho}"));
        // Finds the whole group from any one of its commitments by joining the table to itself on
        // the three columns. Used for the groups whose sum could not be kept in whole numbers.
        static const QString sqlGrupo = ComTabelasAnexo14(QStringLiteral(
            "SELECT SUM(e.{valorEmpenho}) FROM {empenho} e INNER JOIN {empenho} f "
            "ON e.{notaEmpenho} = f.{notaEmpenho} AND e.{processoDespesa} = f.{processoDespesa} "
            "AND e.{unidade} = f.{unidade} WHERE f.{idEmpenho} = ?"));
        Grupos grupos;
        std::vector<Soma> somas;
        std::vector<qint64> umDoGrupo;
        QString chave;
        chave.reserve(256);
        b.percorre(sql, {}, [&](const Consulta& r) {
            const qint64 id = r.inteiro(0);
            // Pushed for every row, as m_empenhos is below, so that an id and its record share the
            // same place; the ORDER BY brings the ids in ascending order.
            m_ids.ids.push_back(id);
            Empenho e;
            if (r.tipo(1) != Consulta::Tipo::Nulo && r.tipo(2) != Consulta::Tipo::Nulo &&
                r.tipo(3) != Consulta::Tipo::Nulo) {
                // Empties the text but keeps the room reserved above, which clear() would give up
                // at each row.
                chave.resize(0);
                // Note and process are compared without case, the unit as it is stored. These
                // flags have to agree with the collations of the columns, since leAnulacoesEmpenho
                // lets SQLite do the same grouping.
                acrescentaChave(chave, r, 1, true);
                acrescentaChave(chave, r, 2, true);
                acrescentaChave(chave, r, 3, false);
                e.grupo = grupos.grupo(chave);
                // A group number equal to the size means the key is new: its sum is opened and
                // this id is kept as the one to ask SQLite by, should the sum not stay exact.
                if (size_t(e.grupo) == somas.size()) {
                    somas.emplace_back();
                    umDoGrupo.push_back(id);
                }
                somas[size_t(e.grupo)].soma(r, 4);
            }
            m_empenhos.push_back(e);
        });
        m_empenhado.reserve(somas.size());
        for (size_t g = 0; g < somas.size(); ++g)
            m_empenhado.push_back(somas[g].exata ? Moeda::deBruto(somas[g].total)
                                                 : doBanco(b, sqlGrupo, umDoGrupo[g]));
        // One zero for each group, so that saldo can subtract without asking whether the group has
        // annulments.
        m_anulado.resize(m_empenhado.size());
    }

    void leAnulacoesEmpenho(const Banco& b)
    {
        // Any commitment of a group of cancellations finds the group of its key.
        static const QString sql = ComTabelasAnexo14(QStringLiteral(
            "SELECT SUM(a.{valorAnulado}), MIN(e.{idEmpenho}) FROM {anulacao} a "
            "INNER JOIN {empenho} e ON a.{empenhoDaAnulacao} = e.{idEmpenho} "
            "WHERE e.{notaEmpenho} IS NOT NULL AND e.{processoDespesa} IS NOT NULL AND "
            "e.{unidade} IS NOT NULL GROUP BY e.{notaEmpenho}, e.{processoDespesa}, e.{unidade}"));
        b.percorre(sql, {}, [&](const Consulta& r) {
            // MIN(id) names one commitment of the group, and its record leads to the group's
            // number. The sum is assigned, not added, because the statement gives one row a group;
            // the keys made in leEmpenhos must therefore part the commitments just as this GROUP
            // BY does.
            if (const auto i = lugarEmpenho(r, 1); i && m_empenhos[*i].grupo >= 0)
                m_anulado[size_t(m_empenhos[*i].grupo)] = valor(r.valor(0));
        });
    }

    // The sums of one level by commitment: exact ones kept, the others asked of SQLite.
    void guarda(const Banco& b, Nivel n, const std::vector<Soma>& somas, const QString& sqlGrupo)
    {
        // `somas` runs parallel to m_empenhos, one entry a commitment, and the id at the same
        // place is what the statement is bound to when a sum is not exact.
        for (size_t i = 0; i < somas.size(); ++i)
            m_empenhos[i].somas[n] = somas[i].exata ? Moeda::deBruto(somas[i].total)
                                                    : doBanco(b, sqlGrupo, m_ids.ids[i]);
    }

    void leLiquidacoes(const Banco& b)
    {
        static const QString sql = ComTabelasAnexo14(QStringLiteral(
            "SELECT {idLiquidacao}, {empenhoDaLiquidacao}, {valorLiquidacao} FROM {liquidacao} "
            "ORDER BY {idLiquidacao}"));
        static const QString sqlGrupo = ComTabelasAnexo14(QStringLiteral(
            "SELECT SUM({valorLiquidacao}) FROM {liquidacao} WHERE {empenhoDaLiquidacao} = ?"));
        std::vector<Soma> somas(m_ids.ids.size());
        b.percorre(sql, {}, [&](const Consulta& r) {
            m_liquidacoes.ids.push_back(r.inteiro(0));
            const auto e = lugarEmpenho(r, 1);
            // Written even when no commitment is found: the id has already been added to
            // m_liquidacoes, and leaving this out would shift the places of all liquidations after
            // it.
            m_empenhoDaLiquidacao.push_back(e ? qint64(*e) : -1);
            if (e) somas[*e].soma(r, 2);
        });
        guarda(b, Liquidado, somas, sqlGrupo);
    }

    // Payments count by their retention's code: one beginning with 9 is a
    // deduction, against the total; a payment without a code counts nowhere.
    void lePagamentos(const Banco& b)
    {
        static const QString sqlRetencoes =
            ComTabelasAnexo14(QStringLiteral("SELECT {idDaRetencao}, substr(codigo, 1, 1) = '9' "
                                             "FROM {retencoes} WHERE codigo IS NOT NULL"));
        static const QString sql = ComTabelasAnexo14(QStringLiteral(
            "SELECT {liquidacaoDoFilho}, {retencao}, {valorPagamento} FROM {pagamento}"));
        static const QString sqlGrupo = ComTabelasAnexo14(
            QStringLiteral("SELECT SUM(CASE WHEN substr(r.codigo, 1, 1) = '9' THEN "
                           "-p.{valorPagamento} ELSE p.{valorPagamento} END) "
                           "FROM {pagamento} p INNER JOIN {liquidacao} l ON p.{liquidacaoDoFilho} "
                           "= l.{idLiquidacao} "
                           "INNER JOIN {retencoes} r ON p.{retencao} = r.{idDaRetencao} "
                           "WHERE r.codigo IS NOT NULL AND l.{empenhoDaLiquidacao} = ?"));
        // Retentions without a code are not in the map, so a payment that names one is passed over
        // below, as the condition on codigo does in sqlGrupo.
        QHash<qint64, bool> deducao;
        b.percorre(sqlRetencoes, {},
                   [&](const Consulta& r) { deducao.insert(r.inteiro(0), r.inteiro(1) != 0); });
        std::vector<Soma> somas(m_ids.ids.size());
        b.percorre(sql, {}, [&](const Consulta& r) {
            const auto liquidacao = id(r, 0);
            const auto retencao = id(r, 1);
            // A payment without a usable liquidation or retention adds nothing, which matches the
            // inner joins of sqlGrupo; the two ways of summing have to leave out the same rows.
            if (!liquidacao || !retencao) return;
            const auto l = m_liquidacoes.lugar(*liquidacao);
            if (!l || m_empenhoDaLiquidacao[*l] < 0) return;
            const auto d = deducao.constFind(*retencao);
            // The value found says whether to subtract. A payment of 1000 under a code beginning
            // with 1 and one of 80 under a code beginning with 9 leave 920 paid.
            if (d != deducao.constEnd()) somas[size_t(m_empenhoDaLiquidacao[*l])].soma(r, 2, *d);
        });
        guarda(b, Pago, somas, sqlGrupo);
    }

    // Few rows, summed by their statement.
    void leAnulacoesFilhos(const Banco& b)
    {
        // The selected 2 and 3 are places in Empenho::somas, while the 2 after GROUP BY is the
        // second column of the select, the commitment's id. An annulment of a payment reaches its
        // commitment through payment and liquidation.
        static const QString sql = ComTabelasAnexo14(
            QStringLiteral("SELECT 2, l.{empenhoDaLiquidacao}, SUM(a.{valorAnulado}) "
                           "FROM {anulacaoLiquidacao} a INNER JOIN {liquidacao} l "
                           "ON a.{liquidacaoDoFilho} = l.{idLiquidacao} GROUP BY 2 "
                           "UNION ALL SELECT 3, l.{empenhoDaLiquidacao}, SUM(a.{valorAnulado}) "
                           "FROM {anulacaoPagamento} a INNER JOIN {pagamento} p "
                           "ON a.{pagamentoDaAnulacao} = p.{idPagamento} "
                           "INNER JOIN {liquidacao} l "
                           "ON p.{liquidacaoDoFilho} = l.{idLiquidacao} GROUP BY 2"));
        b.percorre(sql, {}, [&](const Consulta& r) {
            if (const auto e = lugarEmpenho(r, 1))
                m_empenhos[*e].somas[size_t(r.inteiro(0))] = valor(r.valor(2));
        });
    }

    // Goes together with m_empenhos: the place that lugar answers is the index there, so the two
    // may only grow in step.
    LeituraAnexo14::IdsOrdenados m_ids; // the commitments
    std::vector<Empenho> m_empenhos;    // by the place of their ids
    std::vector<Moeda> m_empenhado;     // by group
    std::vector<Moeda> m_anulado;
    // Goes together with m_empenhoDaLiquidacao in the same way, and is used to carry a payment
    // from its liquidation to the commitment.
    LeituraAnexo14::IdsOrdenados m_liquidacoes;
    std::vector<qint64> m_empenhoDaLiquidacao; // the commitment's place, -1 for none
};

// Reports the commitments on which more is liquidated than committed, or more paid than
// liquidated, net of annulments in each case, and then the commitments that lack a tender receipt
// their procedure asks for.
void saldos(ContextoCritica& c)
{
    // The sums take in rows of all periods; the period bound below decides just which commitments
    // are judged by them.
    const SomasCadeia somas(c.banco);
    // Only the ids are read for every commitment: the note is sought for the few
    // whose sums do not agree.
    static const QString sql =
        ComTabelasAnexo14(QStringLiteral("SELECT m.{idEmpenho} FROM {empenho} m "
                                         "WHERE m.{tipoDoEmpenho} <> 4 "
                                         "AND CAST(m.{periodo} AS INTEGER) <= CAST(? AS INTEGER) "
                                         "ORDER BY m.{idEmpenho}"));
    static const QString sqlNota = ComTabelasAnexo14(
        QStringLiteral("SELECT {notaEmpenho} FROM {empenho} WHERE {idEmpenho} = ?"));
    // The periods are compared as numbers through the CASTs, so a period stored as the text "10"
    // comes after "9", which a comparison of texts would reverse.
    c.banco.percorre(sql, {c.sessao.chavePeriodo()}, [&](const Consulta& r) {
        const qint64 id = r.inteiro(0);
        const auto [empenhado, liquidado, pago] = somas.saldo(id);
        // Both rules must hold for the row to be passed over, and the two tests below are
        // independent: with 120 committed, 130 liquidated and 140 paid, the commitment gets both
        // rows.
        if (liquidado <= empenhado && pago <= liquidado) return;
        const QString detalhe =
            QStringLiteral("Empenho: ") + c.banco.consulta(sqlNota, {id}).texto(0);
        if (liquidado > empenhado)
            c.problemas.InsereProblema(
                QStringLiteral("14 - Empenhos/Liquidações/Anulações de Liquidações"), detalhe,
                QStringLiteral(" - Soma de Liquidações e anulações maior que o valor empenhado "
                               "e anulado."),
                QStringLiteral("Corrija o valor liquidado ou o valor anulado no bimestre."));
        if (pago > liquidado)
            c.problemas.InsereProblema(
                QStringLiteral("14 - Liquidações/Pagamentos/Anulações de Pagamentos"), detalhe,
                QStringLiteral(" - Soma de Pagamentos e anulações maior que o valor liquidado e "
                               "anulado."),
                QStringLiteral("Corrija o valor pago ou o valor anulado no bimestre."));
    });

    // Concerns the commitments whose procedure type is marked with entregaLicitacao = 1. It is not
    // limited to a period, a receipt stored as an empty text does not count as missing, and a
    // commitment whose procedure is not found drops out in the join.
    for (Consulta r = c.banco.consulta(
             ComTabelasAnexo14(QStringLiteral("SELECT m.{notaEmpenho} FROM {empenho} m "
                                              "INNER JOIN {tipoProcedimento} t ON "
                                              "m.{procedimento} = "
                                              "t.{idTipoProcedimento} "
                                              "WHERE t.{entregaLicitacao} = 1 "
                                              "AND m.{reciboLicitacao} IS NULL")));
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(QStringLiteral("13 - Licitações / XIV - Empenhos"),
                                   QStringLiteral("Empenho: ") + r.texto(0),
                                   QStringLiteral(" Requerido número do recibo no Anexo 38"),
                                   QStringLiteral("Verif. dados inseridos no Anexo 38."));
}

} // namespace

void Critica14(ContextoCritica& c)
{
    // Has to come first. It writes and commits in a transaction of its own, and the rows it
    // deletes must be gone before `lidos` and SomasCadeia read the tables, or children without a
    // parent would be judged as part of the chain.
    reparaOrfaos(c.banco);
    // The sections only read: one transaction spares a lock for each of their
    // many small statements and gives them one view of the chain.
    Transacao leitura(c.banco);
    // The record checks of every section look the chain up in its tables read once.
    LeituraAnexo14 lidos(c.banco);
    // Compared with a true QVariant, so an answer that is empty or false takes the branch of the
    // other bodies, where the whole chain is checked.
    if (RetornaOrgaoSas(c.sessao, c.dialogo.falha) == QVariant(true)) {
        // A company records only payments here.
        pagamentos(c);
    } else {
        // The list may already hold rows when this check starts, so what counts below is the
        // growth from here on, not the total.
        const int antes = c.problemas.quantidade();
        Pesquisas q(c.sessao);
        empenhos(c, q);
        const int naoContadas = liquidacoes(c);
        pagamentos(c);
        saldos(c);
        // The question of a missing movement is put when the sections above found nothing and no
        // commitment exists up to the period. If 2 rows were added and both are liquidations of
        // reinforcements, 2 - 0 - 2 gives 0 and the table is still asked. The count is tested
        // first, which spares the statement when there are problems.
        if (c.problemas.quantidade() - antes - naoContadas == 0 &&
            c.banco
                .escalar(ComTabelasAnexo14(QStringLiteral("SELECT 1 FROM {empenho} WHERE "
                                                          "bimestre_referencia <= ? LIMIT 1")),
                         {c.sessao.chavePeriodo()})
                .isNull())
            InformaMovimentoAusente(DefinicaoCritica14(), c);
    }
    // Run for companies too, and after the question above, so that faults in annulments have no
    // part in deciding whether it is put.
    anulacoes(c);
    leitura.confirma();
}

// Lists the people who authorise commitments but are not among those responsible in Annex 42, one
// row a person through DISTINCT. The left join keeps someone without a row in Pessoa, shown with
// an empty document and name.
void verificaPessoas42(ContextoCritica& c)
{
    // The statement is put together from two halves because each annex translates its own marks;
    // the parenthesis opened in the first is closed in the second. The subquery must leave out
    // nulls: with one null in its list, NOT IN is true for nobody and the check would report
    // nothing.
    for (Consulta r = c.banco.consulta(
             ComTabelasAnexo14(
                 QStringLiteral("SELECT DISTINCT m.{ordenador} AS id, "
                                "p.numeroDocumentoIdentificador AS documento, p.nome AS nome "
                                "FROM {empenho} m LEFT JOIN Pessoa p "
                                "ON p.idPessoa = m.{ordenador} "
                                "WHERE m.{ordenador} IS NOT NULL AND m.{ordenador} "
                                "NOT IN (")) +
             ComNomesAnexo42(QStringLiteral(
                 "SELECT {pessoa} FROM {responsaveis} WHERE {pessoa} IS NOT NULL)")));
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(
            QStringLiteral("14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas "),
            QStringLiteral("CPF ") + r.texto(QStringLiteral("documento")) + QStringLiteral(" - ") +
                r.texto(QStringLiteral("nome")) +
                QStringLiteral(" - Responsável do empenho não encontrado no Anexo 42"),
            QStringLiteral("Cadastrar pessoa através do Kestal."));
}

// Built at the first call and shared from then on. Critica14 asks for it when it reports a missing
// movement, and it in turn holds Critica14 as the routine to run, which is merely stored here and
// not called.
const DefinicaoCritica& DefinicaoCritica14()
{
    static const DefinicaoCritica d = [] {
        const auto s = [](const char* t) { return QString::fromUtf8(t); };
        // These titles must match, character by character and with their final spaces, the ones
        // given to InsereProblema in the sections above. A section with a new title needs it added
        // here.
        DefinicaoCritica r = ComPergunta(
            CriticaDoAnexo(14,
                           {s("14 - Empenhos"), s("14 - Empenhos "), s("14 - Liquidações"),
                            s("14 - Liquidações "), s("14 - Pagamentos"),
                            s("14 - Anulação de Empenhos"), s("14 - Anulação de Liquidação"),
                            s("14 - Anulação de Pagamentos"),
                            s("14 - Empenhos/Liquidações/Anulações de Liquidações"),
                            s("14 - Liquidações/Pagamentos/Anulações de Pagamentos"),
                            s("14 - Licitações"), s("13 - Licitações / XIV - Empenhos")},
                           FormaMovimento::Pergunta, Critica14),
            s("Movimento de empenhos não encontrado para o Anexo 14."));
        // The movement row has its own title, which is also in the list above, and its own problem
        // and solution texts, apart from the question passed to ComPergunta.
        r.tituloMovimento = s("14 - Licitações");
        r.problemaMovimento = s("Movimento do Anexo 14 não informado.");
        r.solucaoMovimento = s("Digitar informações do Anexo XIV.");
        return r;
    }();
    return d;
}
