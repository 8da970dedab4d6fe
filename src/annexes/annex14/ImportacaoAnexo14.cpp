/*
 * Cuts, checks and writes the lines of a fixed-width file of commitments, reinforcements,
 * liquidations, payments and annulments. ImportadorAnexo14DaSessao hands the importer a set of
 * callbacks that share one Memoria: the layout callback gives the columns of a record type,
 * Critica judges the cut line and logs its faults, and Gravacao resolves the codes into ids and
 * passes a row to the chain. Lines depend on earlier ones, as a payment needs its liquidation and
 * a liquidation its commitment, so stored commitments and the ledger are kept up as rows are
 * written. Register lookups are answered from memory after the first search.
 */
#include "ImportacaoAnexo14.h"

#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/CriticasAnexo14.h"
#include "annexes/annex14/ModoEmpresa.h"
#include "annexes/annex14/OrgaosAnexo14.h"
#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/RazaoAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/registers/PesquisasRegistros.h"
#include "platform/TabelaTexto.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

#include <QDate>
#include <QSet>
#include <array>
#include <memory>
#include <type_traits>

namespace {

// The ids of a commitment's classification, as the writer stores them.
struct Classificacao
{
    // Ids are kept as the text the lookups return. An empty one means the code was not found,
    // which is what Critica::empenho tests before it logs a fault.
    QString funcao, subfuncao, projeto, categoria, grupo, modalidade, elemento, desdobramento,
        fonte, recurso;
};

// --- What one run keeps between its lines: the answers of the reference
// registers, which no line of the file writes, whether the body is kept as a
// company, the people already taken out of the deleted ones, and the chain's
// ledger, which every write of the run's chain keeps up.
struct Memoria
{
    // The chain receives the bare pointer of the ledger, so razao has to be declared before
    // cadeia: members are built in the order of their declaration and destroyed in reverse. The
    // ledger lives on the heap so that its address stays the same when a whole Memoria is moved,
    // as aoIniciar does.
    Memoria(const Sessao& s, const PerguntasAnexo14& p)
        : sessao(s), perguntas(p), razao(std::make_unique<Anexo14::Razao>(s, p.erroOrgaoSas)),
          cadeia(s, p.erroOrgaoSas, razao.get(), true)
    {
    }
    Sessao sessao;
    PerguntasAnexo14 perguntas;
    // By lookup (the code's own literal), then by key; the last key asked of each
    // lookup is answered without its hash, as the lines that follow each other
    // mostly ask the same.
    struct Respostas
    {
        // Empty answers are stored too, so a code the register lacks is searched once and not
        // again for the lines that repeat it.
        TabelaTexto<QString> porChave;
        QString ultimaChave, ultimaResposta;
        // Tells "nothing asked yet" from a last key that was itself an empty text; without it an
        // empty field would match the initial state and skip its search.
        bool ultimaValida = false;
    };
    // Keyed by the address of the literal, not by its text. The same word written in two places
    // could become two entries, which would cost a second search but give the same answer.
    QHash<const char*, Respostas> respostas;
    // Ids already handled by RetiraDeletado, whether or not the person had been marked as deleted.
    QSet<QString> pessoasAtivas;
    QHash<QString, Classificacao> classificacoes;
    // The classification the last line asked for, by its fields as the file writes them.
    struct UltimaClassificacao
    {
        bool valida = false;
        // In the order function and subfunction, nature, programme and project, source, linked
        // resource. ClassificacaoDe compares and fills them by position, so a change of order has
        // to be made in each of its places.
        std::array<QString, 5> partes;
        Classificacao classificacao;
    };
    UltimaClassificacao ultimaClassificacao;
    std::unique_ptr<Anexo14::Razao> razao;
    // The run's one writer, judging on the ledger.
    Anexo14::Cadeia cadeia;
    // The commitment the last line found, by its fields as the file writes them.
    struct UltimoEmpenho
    {
        // An empty id means that no commitment is remembered; IdEmpenho tests it before it
        // compares the other three.
        QString processo, nota, unidade, id;
    };
    UltimoEmpenho ultimoEmpenho;
    // Unset until first asked, then fixed for the life of this Memoria. A change of the body's
    // mode is therefore seen only once aoIniciar has put a new Memoria in place.
    std::optional<bool> empresa;
    std::optional<bool> regraEstadual;
    // The stored commitments (reinforcements left out), read at the first line
    // that seeks one and kept up with the commitments the run writes: the
    // first of each process, note and unit, and every set of the keys that
    // make a commitment unique. Many commitments share a unit and a type, so
    // the tables' own searches would go through them all for every line.
    struct Empenhos
    {
        // Key of ChaveEmpenho to the id of the first commitment that bears it; IdEmpenho reads it.
        TabelaTexto<qint64> porChave;
        // Keys of ChaveUnica, with no id, since EmpenhoRepetido asks only whether one exists.
        ConjuntoTexto unicos;
    };
    std::optional<Empenhos> empenhos;
};

// Process, note and unit, as a stored commitment is sought (columns NOCASE).
QString ChaveEmpenho(const QString& processo, const QString& nota, qint64 unidade)
{
    // The separator keeps the parts apart: process "12" with note "3" must not give the same key
    // as process "1" with note "23". SemCaixa folds both texts so that the comparison agrees with
    // the NOCASE columns.
    QString k;
    k.reserve(processo.size() + nota.size() + 24);
    k += SemCaixa(processo);
    k += u'\x1f';
    k += SemCaixa(nota);
    k += u'\x1f';
    AcrescentaNumero(k, unidade);
    return k;
}

// The unique keys over a commitment's ChaveEmpenho.
QString ChaveUnicaDe(QString k, qint64 procedimento, qint64 tipo)
{
    // The key comes in by value and is extended, so the caller's shorter key stays usable.
    // Process, note and unit are followed by the procedure and then the commitment type.
    k.reserve(k.size() + 48);
    k += u'\x1f';
    AcrescentaNumero(k, procedimento);
    k += u'\x1f';
    AcrescentaNumero(k, tipo);
    return k;
}

// The parameters do not follow the order of the key: the procedure stands before the note here,
// but after the unit in the text. As process and note are both strings, a swapped call would still
// compile and simply find nothing.
QString ChaveUnica(const QString& processo, qint64 procedimento, const QString& nota,
                   qint64 unidade, qint64 tipo)
{
    return ChaveUnicaDe(ChaveEmpenho(processo, nota, unidade), procedimento, tipo);
}

// Takes rows read from the table and rows just written by insereEmpenho alike, so both follow the
// same rules for nulls and duplicates.
void LembraEmpenho(Memoria::Empenhos& e, qint64 id, const QVariant& processo, const QVariant& nota,
                   const QVariant& unidade, const QVariant& procedimento, const QVariant& tipo)
{
    // A null column matches nothing.
    if (processo.isNull() || nota.isNull() || unidade.isNull()) return;
    const QString chave = ChaveEmpenho(processo.toString(), nota.toString(), unidade.toLongLong());
    e.porChave.emplace(chave, id); // the first stays
    // A row without procedure or type can still be found by process, note and unit, but it takes
    // no part in the check for repeated commitments.
    if (!procedimento.isNull() && !tipo.isNull())
        e.unicos.insert(ChaveUnicaDe(chave, procedimento.toLongLong(), tipo.toLongLong()));
}

Memoria::Empenhos& Empenhos(Memoria& m)
{
    if (m.empenhos) return *m.empenhos;
    Memoria::Empenhos e;
    // The order by id matters, because LembraEmpenho keeps the first row of a key: with ids 5 and
    // 9 under the same key, 5 is the one that later lines refer to. COALESCE keeps rows whose type
    // is null, which a bare comparison with 4 would drop.
    for (Consulta c = m.sessao.banco.consulta(ComTabelasAnexo14(
             QStringLiteral("SELECT {idEmpenho}, {processoDespesa}, {notaEmpenho}, "
                            "{unidade}, "
                            "{procedimento}, {tipoDoEmpenho} "
                            "FROM {empenho} WHERE COALESCE({tipoDoEmpenho}, 0) <> 4 ORDER BY "
                            "{idEmpenho}")));
         !c.eof(); c.proximo())
        LembraEmpenho(e, c.inteiro(0), c.valor(1), c.valor(2), c.valor(3), c.valor(4), c.valor(5));
    // Assigned after the whole read, so a query that throws halfway leaves the optional unset and
    // the next call reads again, instead of working on a partial table.
    m.empenhos = std::move(e);
    return *m.empenhos;
}

// Answers from the last key, then from the table of the lookup, and runs `busca` when both fail.
// The key must hold everything in the answer that can vary during a run; the session and the
// period may be left out because they are fixed for a Memoria.
template <typename F> QString Lembra(Memoria& m, const char* qual, const QString& chave, F busca)
{
    // Held as a pointer so that it can be set again after `busca`: a search that adds another
    // lookup may make the QHash rehash and move its entries, and the old address would then be
    // invalid.
    Memoria::Respostas* r = &m.respostas[qual];
    if (r->ultimaValida && r->ultimaChave == chave) return r->ultimaResposta;
    const auto achada = r->porChave.find(chave);
    QString resposta;
    if (achada != r->porChave.end()) {
        resposta = achada->second;
    } else {
        resposta = busca();
        // The search may have asked other lookups: this one is sought again.
        r = &m.respostas[qual];
        r->porChave.insert_or_assign(chave, resposta);
    }
    // Set after a hit in the table as well as after a search, so a run of lines with the same code
    // pays for the hash once.
    r->ultimaChave = chave;
    r->ultimaResposta = resposta;
    r->ultimaValida = true;
    return resposta;
}

// An invalid or null answer compares unequal to true and counts as "not a company". The session's
// failure routine is handed over for the case where the flag cannot be read.
bool Empresa(Memoria& m)
{
    if (!m.empresa)
        m.empresa = RetornaOrgaoSas(m.sessao, m.perguntas.erroOrgaoSas) == QVariant(true);
    return *m.empresa;
}

// State bodies outside the companies and the exception folders write the payment
// document number one column wider: the first of its columns is dropped.
bool RegraEstadual(Memoria& m)
{
    if (!m.regraEstadual)
        m.regraEstadual = RetornaEsfera(m.sessao) == u"E" &&
                          !OrgaoSociedadeAnonima(m.sessao.codigoOrgao) &&
                          !OrgaoEstadualExcecao(m.sessao.pastaDados);
    return *m.regraEstadual;
}

// --- The cut of each record type. The fields are named as the file's layout
// names them; no statement reads them as columns: the chain writes the rows.

// The field names are the code's own literals: each one's text is made once,
// and the layouts and the lookups share it.
const QString& NomeCampo(const char* nome)
{
    // A small table by the literal's address in front of the complete one; both
    // hold the same text, so a layout and its readers share it.
    struct Entrada
    {
        const char* nome = nullptr;
        QString texto;
    };
    // The slot comes from the address of the literal: the low three bits are dropped and the next
    // eight give 0 to 255. Two names may share a slot and then replace each other, so the returned
    // reference is good until the next call with another name and has to be used or copied at
    // once. Being thread_local, neither table needs a lock.
    thread_local std::array<Entrada, 256> rapida;
    thread_local QHash<const char*, QString> nomes;
    Entrada& e = rapida[(quintptr(nome) >> 3) & 0xFF];
    if (e.nome != nome) {
        auto it = nomes.constFind(nome);
        // The complete table keeps the first text made for a name, so a name that was pushed out
        // of its slot gets the same shared string back instead of a new copy.
        if (it == nomes.constEnd()) it = nomes.insert(nome, QString::fromLatin1(nome));
        e = {nome, *it};
    }
    return e.texto;
}

// The amounts are the fields named "valor_...".
CampoLayout T(const char* nome, int inicio, int tamanho)
{
    // The first six characters of the name decide the form: "valor_empenho" is cut as an amount,
    // "data_empenho" as text. A new amount field therefore has to start with "valor_", and be
    // declared with T, to be treated as one.
    return {NomeCampo(nome),
            inicio,
            tamanho,
            true,
            false,
            false,
            qstrncmp(nome, "valor_", 6) == 0 ? FormaCampo::Valor : FormaCampo::Texto};
}
CampoLayout TA(const char* nome, int inicio, int tamanho)
{
    return {NomeCampo(nome), inicio, tamanho, true, true};
}
// Kept with its blanks.
CampoLayout A(const char* nome, int inicio, int tamanho)
{
    return {NomeCampo(nome), inicio, tamanho, false, true};
}

// The commitment's keys that open the liquidation and payment records, and
// those (trimmed only) that open the annulments.
const Layout ChaveLiquidacao = {TA("numero_processo_despesa", 8, 20), TA("nota_empenho", 28, 15),
                                A("numero_processo_pagamento", 43, 20),
                                T("unidade_orcamentaria", 63, 11)};
// These keys have no payment process, so the unit stands at 43 instead of 63 and the record's own
// fields start at 54 instead of 74.
const Layout ChaveAnulacao = {T("numero_processo_despesa", 8, 20), T("nota_empenho", 28, 15),
                              T("unidade_orcamentaria", 43, 11)};

// Each field gives its start and its length, so in type 1 the process at 8 with 20 columns is
// followed by the procedure at 28. The CPF shares the columns of the CNPJ and ends with it: 93 +
// 14 and 96 + 11 both give 107. DocumentoCredor picks which of the two cuts counts. An unknown
// type has an empty layout.
Layout CriaLayout(QChar tipo)
{
    switch (tipo.unicode()) {
    case u'1':
        return {TA("numero_processo_despesa", 8, 20),
                T("tipo_procedimento_licitatorio", 28, 4),
                T("numero_recibo_licitacao", 32, 10),
                T("data_procedimento_licitatorio", 42, 10),
                TA("nota_empenho", 52, 15),
                T("tipo_empenho", 67, 1),
                T("data_empenho", 68, 10),
                T("valor_empenho", 78, 14),
                T("tipo_documento_credor", 92, 1),
                T("credor_cnpj", 93, 14),
                T("credor_cpf", 96, 11),
                T("unidade_orcamentaria", 107, 11),
                T("funcao_subfuncao", 118, 5),
                T("programa_projeto", 123, 10),
                T("natureza_despesa", 133, 8),
                T("fonte", 142, 10),
                T("documento_ordenador", 152, 11),
                T("recurso_vinculado", 163, 3),
                TA("justificativa", 166, 254)};
    case u'2':
        return ChaveLiquidacao + Layout{T("tipo_documento_fiscal", 74, 4),
                                        TA("numero_documento_fiscal", 78, 9),
                                        T("numero_serie_documento_fiscal", 87, 3),
                                        T("data_emissao_documento_fiscal", 90, 10),
                                        TA("numero_chave", 100, 44),
                                        T("valor_faturado", 144, 14),
                                        T("numero_documento_liquidacao", 158, 15),
                                        T("data_liquidacao", 173, 10),
                                        T("valor_liquidacao", 183, 14),
                                        T("tipo_documento_credor", 197, 1),
                                        T("credor_cnpj", 198, 14),
                                        T("credor_cpf", 201, 11),
                                        T("documento_responsavel", 212, 11)};
    case u'3':
        return ChaveLiquidacao + Layout{TA("numero_documento_liquidacao", 74, 15),
                                        T("conta_bancaria", 89, 22),
                                        T("documento_pagamento_tipo", 111, 3),
                                        TA("documento_pagamento_numero", 114, 10),
                                        T("documento_pagamento_data", 124, 10),
                                        T("tipo_documento_credor", 134, 1),
                                        T("credor_cnpj", 135, 14),
                                        T("credor_cpf", 138, 11),
                                        T("valor_pagamento", 149, 14),
                                        T("codigo_retencao", 163, 3)};
    case u'4':
        // The blocks are not all contiguous: the annulment note ends before 66 and the amount
        // starts at 67. Positions have to be taken from the file's layout and cannot be derived by
        // adding lengths.
        return ChaveAnulacao + Layout{T("nota_anulacao", 54, 12), T("valor_anulado", 67, 14),
                                      TA("motivo_anulacao", 81, 50), T("data_anulacao", 131, 10)};
    case u'5':
        return ChaveAnulacao + Layout{T("numero_documento_liquidacao", 54, 15),
                                      T("nota_anulacao", 69, 12), T("valor_anulado", 82, 14),
                                      TA("motivo_anulacao", 96, 50), T("data_anulacao", 146, 10)};
    case u'6':
        return ChaveAnulacao + Layout{T("numero_documento_liquidacao", 54, 15),
                                      T("documento_pagamento_numero", 69, 10),
                                      T("nota_anulacao", 79, 12),
                                      T("valor_anulado", 92, 14),
                                      TA("motivo_anulacao", 106, 50),
                                      T("data_anulacao", 156, 10)};
    // A reinforcement brings neither creditor nor budget classification beyond the unit, which is
    // why Gravacao::reforco fills fewer fields than Gravacao::empenho.
    case u'7':
        return {TA("numero_processo_despesa", 8, 20),
                T("tipo_procedimento_licitatorio", 28, 4),
                TA("numero_recibo_licitacao", 32, 10),
                TA("nota_empenho", 42, 15),
                T("tipo_empenho", 57, 1),
                T("data_empenho", 58, 10),
                T("valor_empenho", 68, 14),
                T("unidade_orcamentaria", 82, 11),
                TA("justificativa", 93, 255)};
    // The company's payment has no commitment, unit or liquidation columns, and its creditor
    // document is one field of 14 columns. From the account on, its fields stand one column before
    // those of type 3: 88 here, 89 there.
    case u'8':
        return {A("numero_processo_pagamento", 43, 20),
                T("conta_bancaria", 88, 22),
                T("documento_pagamento_tipo", 110, 3),
                TA("documento_pagamento_numero", 113, 10),
                T("documento_pagamento_data", 123, 10),
                T("tipo_documento_credor", 133, 1),
                T("documento_credor", 134, 14),
                T("valor_pagamento", 148, 14),
                T("codigo_retencao", 162, 3)};
    default:
        return {};
    }
}

// The same layout over a line that has one more column at `coluna`: that
// column is skipped, what stands after it moves one to the right.
Layout SemColuna(Layout l, int coluna)
{
    // For type 3 with column 114, the document number moves from 114 to 115 and its date from 124
    // to 125, while the document type at 111 stays. The layout comes in by value, so the general
    // one is left as it was.
    for (CampoLayout& c : l)
        if (c.inicio >= coluna) ++c.inicio;
    return l;
}

Layout LayoutDe(Memoria& m, QChar tipo)
{
    // The layouts are the same for all bodies, so they are built once for the process. What
    // depends on the session is the choice below, which is why it is made on each call.
    static const QHash<QChar, Layout> tipos = [] {
        QHash<QChar, Layout> h;
        for (QChar t : QStringLiteral("12345678"))
            h.insert(t, CriaLayout(t));
        return h;
    }();
    static const Layout estadual3 = SemColuna(CriaLayout(u'3'), 114);
    static const Layout estadual6 = SemColuna(CriaLayout(u'6'), 69);
    // Types 3 and 6 carry the payment document number from the accounts of a commitment chain.
    // Type 8 keeps its general layout under the state rule, too.
    if ((tipo == u'3' || tipo == u'6') && RegraEstadual(m))
        return tipo == u'3' ? estadual3 : estadual6;
    return tipos.value(tipo);
}

// --- Reading the cut fields.

QString V(const CamposLinha& c, const char* nome)
{
    return c.value(NomeCampo(nome));
}

bool Vazio(const CamposLinha& c, const char* nome)
{
    // Looks at the characters instead of asking isEmpty, because a field cut with A keeps its
    // blanks: twenty spaces in the payment process are still a blank field.
    const QString v = V(c, nome);
    for (QChar ch : v)
        if (!ch.isSpace()) return false;
    return true;
}

// The creditor's document: the CPF columns for kind "0", the CNPJ ones otherwise.
QString DocumentoCredor(const CamposLinha& c)
{
    // Type 8 is the one layout with this single field, and there the kind of document plays no
    // part in the choice of columns.
    if (c.contains(QStringLiteral("documento_credor"))) return V(c, "documento_credor");
    return V(c, "tipo_documento_credor") == u"0" ? V(c, "credor_cpf") : V(c, "credor_cnpj");
}

// ValidaCNPJ, its answer kept for the run: the caller's text loses its ".", "-"
// and "/" as there.
QString CNPJValido(Memoria& m, QString& documento)
{
    // Changes the caller's text on purpose: the callers go on to seek the person by the same
    // variable, which now has no punctuation. The search itself works on a copy, so the key under
    // which the answer is kept is not altered by it.
    documento.remove(u'.').remove(u'-').remove(u'/');
    return Lembra(m, "cnpj", documento, [&] {
        QString d = documento;
        return Documentos::ValidaCNPJ(m.sessao.banco, d);
    });
}

// The CNPJ check runs for a document that is not a permitted unit code and has
// no blank from its fourth character on.
bool UGPermitida(Memoria& m, const QString& documento)
{
    // Lembra stores text, so a yes is kept as "1" and a no as an empty string; ExigeEntrega does
    // the same.
    return Lembra(m, "ug", documento, [&] {
               return Documentos::VerificaUGPermitida(m.sessao.banco, documento)
                          ? QStringLiteral("1")
                          : QString();
           }) == u"1";
}

bool ChecaCNPJ(Memoria& m, const QString& documento)
{
    // Counting from zero, position 3 is the fourth character: "123 45" has a blank there and is
    // not checked as a CNPJ. A text of three characters or fewer has nothing to look at, so it is
    // checked unless it is a permitted unit code.
    return !UGPermitida(m, documento) && !QStringView(documento).mid(3).contains(u' ');
}

// The document as the lookups and the writer see it: a CNPJ that was checked
// has lost its ".", "-" and "/".
QString CredorLimpo(Memoria& m, const CamposLinha& c)
{
    // Has to strip the document under the same condition as the line check does through
    // CNPJValido. Otherwise the check could find the person under one text and the writer look for
    // another.
    QString d = DocumentoCredor(c);
    if (V(c, "tipo_documento_credor") == u"1" && ChecaCNPJ(m, d)) {
        d.remove(u'.');
        d.remove(u'-');
        d.remove(u'/');
    }
    return d;
}

// The fiscal document type keeps the last three characters of its column.
QString TipoDocumentoFiscal(const CamposLinha& c)
{
    // The column is four wide while the codes are sought with three digits, so "0003" is sought as
    // "003".
    return V(c, "tipo_documento_fiscal").right(3);
}

bool Numero(const QString& t)
{
    if (LeDigitos(t)) return true;
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

// The number's value as toDouble reads it.
double ValorNumero(const QString& t)
{
    const std::optional<qint64> n = LeDigitos(t);
    return n ? double(*n) : t.toDouble();
}

bool DataValida(const QString& t)
{
    // The usual form is judged here as ValidaData judges it: a real date from 1900.
    if (const std::optional<QDate> d = DataUsual(t)) return d->isValid() && d->year() >= 1900;
    // Other forms need both the format check and a date that can really be built. Blank text is
    // refused before either, so a missing date gets the same fault code as a wrong one.
    return !t.trimmed().isEmpty() && ValidaData(t) && DataDoArquivo(t).isValid();
}

QDate Data(const QString& t)
{
    return DataDoArquivo(t.trimmed());
}

// --- The lookups of the reference registers, kept for the run.

QString IdUnidade(Memoria& m, const QString& codigo)
{
    return Lembra(m, "uo", codigo, [&] {
        return PesquisasBanco::RetornaIdUnidadeOrcamentaria(m.sessao.banco, codigo);
    });
}
QString IdPessoa(Memoria& m, const QString& documento)
{
    return Lembra(m, "pessoa", documento,
                  [&] { return PesquisasBanco::RetornaIdPessoa(m.sessao.banco, documento); });
}
QString IdConta(Memoria& m, const QString& conta)
{
    // The account is sought within the session's period, yet the key holds the account alone: the
    // period does not change during a run.
    return Lembra(m, "conta", conta,
                  [&] { return RetornaIdContaBancaria(m.sessao.banco, m.sessao.periodo, conta); });
}
QString IdRetencao(Memoria& m, const QString& codigo)
{
    return Lembra(m, "retencao", codigo, [&] { return RetornaIdRetencao(m.sessao.banco, codigo); });
}
QString IdTipoEmpenho(Memoria& m, const QString& tipo)
{
    return Lembra(m, "tipoempenho", tipo,
                  [&] { return RetornaIdTipoEmpenho(m.sessao.banco, tipo); });
}
// The file writes the type in three digits ("003"); the register keeps the
// number ("3"): a code not found as written is sought as that number.
QString IdTipoDocumentoFiscal(Memoria& m, const QString& codigo)
{
    return Lembra(m, "docfiscal", codigo, [&] {
        const QString id = RetornaIdTipoDocumentoFiscal(m.sessao.banco, codigo);
        bool numero = false;
        const int n = codigo.toInt(&numero);
        return id.isEmpty() && numero
                   ? RetornaIdTipoDocumentoFiscal(m.sessao.banco, QString::number(n))
                   : id;
    });
}
qint64 IdTipoProcedimento(Memoria& m, const QString& texto)
{
    // The number travels through Lembra as text. An unknown procedure is kept as "0" and comes
    // back as 0, which Critica::empenho reads as not found.
    return Lembra(m, "procedimento", texto,
                  [&] { return QString::number(RetornaIdTipoProcedimento(m.sessao.banco, texto)); })
        .toLongLong();
}
bool ExigeEntrega(Memoria& m, const QString& idTipo)
{
    return Lembra(m, "entrega", idTipo, [&] {
               return ExigeEntregaLicitacao(m.sessao.banco, idTipo) ? QStringLiteral("1")
                                                                    : QString();
           }) == u"1";
}
QString Mensagem(Memoria& m, int codigo)
{
    return Lembra(m, "msg", QString::number(codigo),
                  [&] { return RetornaMensagem(m.sessao.banco, codigo); });
}

const Classificacao& ClassificacaoDe(Memoria& m, const CamposLinha& c)
{
    const QString fs = V(c, "funcao_subfuncao");
    const QString nat = V(c, "natureza_despesa");
    const QString pp = V(c, "programa_projeto");
    const QString fonte = V(c, "fonte");
    const QString recurso = V(c, "recurso_vinculado");
    // The line's check and its writer ask for the same one, and the commitments
    // that follow each other often share it.
    Memoria::UltimaClassificacao& u = m.ultimaClassificacao;
    if (u.valida && u.partes[0] == fs && u.partes[1] == nat && u.partes[2] == pp &&
        u.partes[3] == fonte && u.partes[4] == recurso)
        return u.classificacao;
    // Most commitments of a file share a few classifications: each is sought once.
    QString chave;
    chave.reserve(fs.size() + nat.size() + pp.size() + fonte.size() + recurso.size() + 4);
    for (const QString* parte : {&fs, &nat, &pp, &fonte, &recurso}) {
        chave += *parte;
        chave += u'\x1f';
    }
    u.valida = false;
    if (const auto it = m.classificacoes.constFind(chave); it != m.classificacoes.constEnd()) {
        u = {true, {fs, nat, pp, fonte, recurso}, *it};
        return u.classificacao;
    }
    // A combination not met before still asks the registers only for the codes that are new, as
    // each part below is remembered under its own lookup.
    Classificacao r;
    // The five columns hold two codes: "04122" gives function "04" and subfunction "122".
    r.funcao = Lembra(m, "funcao", fs.left(2),
                      [&] { return PesquisasBanco::RetornaIdFuncao(m.sessao.banco, fs.left(2)); });
    r.subfuncao = Lembra(m, "subfuncao", fs.mid(2, 3), [&] {
        return PesquisasBanco::RetornaIdSubfuncao(m.sessao.banco, fs.mid(2, 3));
    });
    r.projeto = Lembra(m, "projeto", pp, [&] {
        return PesquisasBanco::RetornaIdProjeto(m.sessao.banco, m.sessao.periodo, pp);
    });
    // The eight digits of the nature are cut 1, 1, 2, 2, 2: "33903001" gives category "3", group
    // "3", modality "90", element "30" and unfolding "01". Each part is sought by its own digits,
    // without regard to the parts before it.
    r.categoria = Lembra(m, "categoria", nat.mid(0, 1), [&] {
        return PesquisasBanco::RetornaIdCategoriaEconomica(m.sessao.banco, nat.mid(0, 1));
    });
    r.grupo = Lembra(m, "grupo", nat.mid(1, 1), [&] {
        return PesquisasBanco::RetornaIdGrupoDespesa(m.sessao.banco, nat.mid(1, 1));
    });
    r.modalidade = Lembra(m, "modalidade", nat.mid(2, 2), [&] {
        return PesquisasBanco::RetornaIdModalidadeAplicacao(m.sessao.banco, nat.mid(2, 2));
    });
    r.elemento = Lembra(m, "elemento", nat.mid(4, 2), [&] {
        return PesquisasBanco::RetornaIdElementoDespesa(m.sessao.banco, nat.mid(4, 2));
    });
    r.desdobramento = Lembra(m, "desdobramento", nat.mid(6, 2), [&] {
        return PesquisasBanco::RetornaIdDesdobramentoDespesa(m.sessao.banco, nat.mid(6, 2));
    });
    r.fonte =
        Lembra(m, "fonte", fonte, [&] { return PesquisasBanco::RetornaIdFonte(m.sessao, fonte); });
    r.recurso = Lembra(m, "recurso", recurso,
                       [&] { return RetornaIdRecursoVinculado(m.sessao.banco, recurso); });
    // Stored even when some ids are empty, so a wrong classification repeated over many lines is
    // not searched again, though each line still logs its faults. The reference returned points
    // into the one-entry slot and changes with the next different classification.
    m.classificacoes.insert(chave, r);
    u = {true, {fs, nat, pp, fonte, recurso}, r};
    return u.classificacao;
}

// The unit's id, or -1 so that an unknown unit finds no commitment.
qint64 UnidadeParaBusca(Memoria& m, const CamposLinha& c)
{
    const QString id = IdUnidade(m, V(c, "unidade_orcamentaria"));
    return id.isEmpty() ? -1 : id.toLongLong();
}

// The first stored commitment of the line's process, note (its trailing blanks
// left out) and unit, reinforcements left out.
QString IdEmpenho(Memoria& m, const CamposLinha& c)
{
    QString nota = V(c, "nota_empenho");
    while (nota.endsWith(u' '))
        nota.chop(1);
    const QString processo = V(c, "numero_processo_despesa");
    const QString unidade = V(c, "unidade_orcamentaria");
    // The lines of one commitment follow each other; a commitment once found stays
    // the first of its keys.
    Memoria::UltimoEmpenho& u = m.ultimoEmpenho;
    if (!u.id.isEmpty() && u.processo == processo && u.nota == nota && u.unidade == unidade)
        return u.id;
    const auto& e = Empenhos(m);
    const auto achado = e.porChave.find(ChaveEmpenho(processo, nota, UnidadeParaBusca(m, c)));
    // A miss is not remembered, because a later line of the same file may write the commitment
    // that is missing now.
    if (achado == e.porChave.end()) return QString();
    u = {processo, nota, unidade, QString::number(achado->second)};
    return u.id;
}

// Whether a commitment with the line's unique keys is stored already.
bool EmpenhoRepetido(Memoria& m, const CamposLinha& c)
{
    const QString unidade = IdUnidade(m, V(c, "unidade_orcamentaria"));
    const QString tipo = IdTipoEmpenho(m, V(c, "tipo_empenho"));
    bool numero = false;
    const qint64 procedimento = V(c, "tipo_procedimento_licitatorio").toLongLong(&numero);
    // Without a unit, a type and a numeric procedure there is no key to compare, so the answer is
    // no. Type 4, the reinforcement, shares the keys of the commitment it reinforces and is not a
    // repeat.
    if (unidade.isEmpty() || tipo.isEmpty() || !numero || tipo.toLongLong() == 4) return false;
    return Empenhos(m).unicos.contains(ChaveUnica(V(c, "numero_processo_despesa"), procedimento,
                                                  V(c, "nota_empenho"), unidade.toLongLong(),
                                                  tipo.toLongLong()));
}

void RetiraDeletado(Memoria& m, const QString& idPessoa)
{
    // The set is consulted before the table, so a person named on thousands of lines costs one
    // query and at most one update in the run.
    if (idPessoa.isEmpty() || m.pessoasAtivas.contains(idPessoa)) return;
    if (VerificaPessoaDeletada(m.sessao.banco, idPessoa))
        m.sessao.banco.executa(QStringLiteral("UPDATE Pessoa SET Deletado = 0 WHERE idPessoa = ?"),
                               {idPessoa});
    // Reached after the update has gone through: if it throws, the person is not marked as
    // handled. Note that this write is made from the line check, not from Gravacao.
    m.pessoasAtivas.insert(idPessoa);
}

// The chain's lookups, from the run's ledger when it serves the body: a row by
// its parent and document number, as `nasTabelas` finds it in the tables.
QString IdPorDocumento(Memoria& m, const QString& idPai, const QString& documento,
                       qint64 (Anexo14::Razao::*naRazao)(qint64, const QString&),
                       QString (*nasTabelas)(const Banco&, const QString&, const QString&))
{
    // These answers are not kept by Lembra, since the lines of the run add liquidations and
    // payments themselves. The ledger follows those writes; when it cannot serve, the tables are
    // asked directly.
    if (!m.razao->usavel()) return nasTabelas(m.sessao.banco, idPai, documento);
    bool numero = false;
    const qint64 id = idPai.toLongLong(&numero);
    // unique_ptr has no ->* operator, so the call through the member pointer needs get(). A parent
    // id that is not a number finds nothing, and 0 is turned into the empty string that the table
    // lookups use for "none".
    const qint64 achado = numero ? (m.razao.get()->*naRazao)(id, documento) : 0;
    return achado ? QString::number(achado) : QString();
}

QString IdLiquidacao(Memoria& m, const QString& idEmpenho, const QString& documento)
{
    return IdPorDocumento(m, idEmpenho, documento, &Anexo14::Razao::idLiquidacao,
                          &RetornaIdLiquidacao);
}

QString IdPagamento(Memoria& m, const QString& idLiquidacao, const QString& documento)
{
    return IdPorDocumento(m, idLiquidacao, documento, &Anexo14::Razao::idPagamento,
                          &RetornaIdPagamento);
}

// As RetornaTipoProcedimento, whose box a missing type still shows.
qint64 TipoProcedimento(Memoria& m, const QString& idEmpenho)
{
    // Three outcomes of the ledger are told apart: a commitment it does not know gives 0, a known
    // type is returned, and a known commitment whose type is null falls through to the table
    // routine, so that its failure report still runs.
    if (m.razao->usavel()) {
        bool numero = false;
        const qint64 id = idEmpenho.toLongLong(&numero);
        const std::optional<QVariant> tipo = numero ? m.razao->tipoProcedimento(id) : std::nullopt;
        if (!tipo) return 0;
        if (!tipo->isNull()) return tipo->toLongLong();
    }
    // The callback may be unset, so it is tested inside the wrapper and a caller that supplies
    // none simply gets no report.
    return RetornaTipoProcedimento(m.sessao.banco, idEmpenho,
                                   [&m](const QString& contexto, const std::exception& e) {
                                       if (m.perguntas.erroTipoProcedimento)
                                           m.perguntas.erroTipoProcedimento(contexto, e);
                                   });
}

// --- The line check.

class Critica
{
public:
    Critica(Memoria& memoria, const CamposLinha& campos, QChar tipoLinha, int numeroLinha,
            LogImportacao& logRun)
        : m(memoria), c(campos), tipo(tipoLinha), log(logRun), linha(numeroLinha)
    {
    }

    // Types 3 and 8 share one check, which tells them apart by `tipo`. The methods log as they go,
    // and the value returned is whatever code the last coded fault left.
    int executa()
    {
        switch (tipo.unicode()) {
        case u'1':
            empenho();
            break;
        case u'2':
            liquidacao();
            break;
        case u'3':
        case u'8':
            pagamento();
            break;
        case u'4':
            anulacaoEmpenho();
            break;
        case u'5':
            anulacaoLiquidacao();
            break;
        case u'6':
            anulacaoPagamento();
            break;
        case u'7':
            // The check of a reinforcement asks just for the commitment it refers to. Its unit,
            // type and procedure are resolved in Gravacao::reforco, which throws when one of them
            // fails.
            if (IdEmpenho(m, c).isEmpty()) empenhoAusente();
            break;
        default:
            break;
        }
        return codigo;
    }

private:
    Memoria& m;
    const CamposLinha& c;
    QChar tipo;
    LogImportacao& log;
    int linha;
    // The log's label of the line, made only for a line that has a fault.
    QString rotulo() const { return RotuloAnexo14(tipo) + QString::number(linha); }
    // Stays 0 while no coded fault is found and is overwritten by later ones: a commitment whose
    // faults are a missing process (401) and then a bad date (402) logs both and returns 402.
    // Faults without a message number use -1, so that the code still differs from 0.
    int codigo = 0;

    // A fault whose text is its code and message.
    void falta(int n)
    {
        codigo = n;
        log.grava(rotulo(), QString::number(n) + QStringLiteral(" - ") + Mensagem(m, n));
    }
    // A fault with a text of its own; n = 0 leaves the code as it is.
    void falta(int n, const QString& texto)
    {
        // With 0 the text goes to the log while an earlier code, or none, stands.
        if (n != 0) codigo = n;
        log.grava(rotulo(), texto);
    }
    void seVazio(const char* campo, int n)
    {
        if (Vazio(c, campo)) falta(n);
    }
    QString mensagem(int n) { return Mensagem(m, n); }

    bool empenhoAusente()
    {
        falta(436, QStringLiteral("Empenho (Processo:") + V(c, "numero_processo_despesa") +
                       QStringLiteral(" - NotaEmpenho: ") + V(c, "nota_empenho") +
                       QStringLiteral(" - ClassificacaoInstitucional: ") +
                       V(c, "unidade_orcamentaria") +
                       QStringLiteral(") não existentente na tabela de movimento"));
        return true;
    }
    void liquidacaoAusente()
    {
        falta(967, QStringLiteral("Liquidacão '") + V(c, "numero_documento_liquidacao") +
                       QStringLiteral("' para o Empenho '") + V(c, "nota_empenho") +
                       QStringLiteral("' não existentente na tabela de movimento"));
    }
    void processoDespesaVazio()
    {
        if (Vazio(c, "numero_processo_despesa"))
            falta(401, QStringLiteral("Numero de Processo de Despesa não informado. - ") +
                           mensagem(401));
    }

    // Goes on after a fault so that the log lists what is wrong with the line in one pass. The
    // exception is a procedure that is not numeric, which ends the check at once.
    void empenho()
    {
        const QString procedimento = V(c, "tipo_procedimento_licitatorio");
        seVazio("numero_processo_despesa", 401);
        seVazio("tipo_procedimento_licitatorio", 937);
        // Tests that the register knows the procedure; the conversion below tests that it is a
        // number. A number the register lacks is a fault, but the rest of the line is still
        // judged.
        if (IdTipoProcedimento(m, procedimento) == 0)
            falta(-1, QStringLiteral(" Tipo de Procedimento Licitatório ('") + procedimento +
                          QStringLiteral(
                              "') não especificado ou inválido para o processo de despesa: ") +
                          V(c, "numero_processo_despesa") + QStringLiteral(" e nota de empenho: ") +
                          V(c, "nota_empenho"));
        bool numerico = false;
        const qint64 numeroProcedimento = procedimento.toLongLong(&numerico);
        if (!numerico) return; // nothing further can be judged without the procedure
        const QString dataProcedimento = V(c, "data_procedimento_licitatorio");
        const QString recibo = V(c, "numero_recibo_licitacao");
        if (ExigeEntrega(m, QString::number(IdTipoProcedimento(m, procedimento))) &&
            !dataProcedimento.isEmpty()) {
            // The date is compared with the limit only once it has proved valid, so one bad date
            // cannot also bring the receipt fault. Its own message is logged with 0 and leaves the
            // code alone.
            if (!DataValida(dataProcedimento))
                falta(0, QStringLiteral("Data Procedimento Licitatório inválida."));
            else if (Data(dataProcedimento) > QDate(2016, 8, 8) && numeroProcedimento > 6 &&
                     recibo.isEmpty())
                falta(978);
        }
        // An absent receipt is not judged here. 2147483647 passes and 2147483648 is logged as too
        // large; comparing as a double lets a receipt with a decimal point be judged in the same
        // way. Both messages leave the code as it was.
        if (!recibo.isEmpty() && !Numero(recibo))
            falta(0, QStringLiteral(" -  Recibo Anexo 38 com formato inválido (Não Numérico) . '") +
                         recibo + u'\'');
        else if (!recibo.isEmpty() && ValorNumero(recibo) > 2147483647.0)
            falta(0, QStringLiteral(" -  Recibo Anexo 38 com formato inválido (valor maior do que "
                                    "o permitido)  . '") +
                         recibo + u'\'');
        seVazio("nota_empenho", 400);
        seVazio("tipo_empenho", 939);
        if (!DataValida(V(c, "data_empenho"))) falta(402);
        seVazio("valor_empenho", 940);
        seVazio("unidade_orcamentaria", 901);
        if (IdUnidade(m, V(c, "unidade_orcamentaria")).isEmpty()) falta(214);
        // The reference points into the one-entry memory of ClassificacaoDe. It holds to the end
        // of this method because nothing called below asks for another classification.
        const Classificacao& k = ClassificacaoDe(m, c);
        seVazio("funcao_subfuncao", 941);
        if (k.funcao.isEmpty()) falta(941);
        seVazio("programa_projeto", 942);
        if (k.projeto.isEmpty())
            falta(972, QStringLiteral("972 - ") + mensagem(972) + QStringLiteral(": ") +
                           V(c, "programa_projeto"));
        if (k.categoria.isEmpty()) falta(406);
        if (k.grupo.isEmpty()) falta(407);
        if (k.modalidade.isEmpty()) falta(408);
        if (k.elemento.isEmpty()) falta(409);
        if (k.desdobramento.isEmpty()) falta(974);
        seVazio("fonte", 110);
        if (k.fonte.isEmpty()) falta(111);
        const QString ordenador = V(c, "documento_ordenador");
        if (ordenador.isEmpty())
            falta(943);
        else if (const QString id = IdPessoa(m, ordenador); id.isEmpty())
            falta(403, QStringLiteral("403 - Documento Ordenador (") + ordenador +
                           QStringLiteral(") não encontrado no cadastro de pessoas "));
        else
            RetiraDeletado(m, id);
        seVazio("recurso_vinculado", 944);
        if (k.recurso.isEmpty()) falta(944);
        seVazio("justificativa", 945);
        credorEmpenho();
        // Compares with the commitments stored before and with those the run has written so far,
        // so a line repeated within the same file is caught as well.
        if (EmpenhoRepetido(m, c))
            falta(-1, QStringLiteral(" - Já existe um empenho único com estes parâmetros"));
    }

    void credorEmpenho()
    {
        // Not const, because CNPJValido strips its punctuation in place. The message lambda
        // captures it by reference and therefore shows the text as it stands when the fault is
        // logged.
        QString documento = DocumentoCredor(c);
        const QString tipoDocumento = V(c, "tipo_documento_credor");
        const auto naoEncontrado = [&] {
            return QStringLiteral(" Documento Credor (") + documento +
                   QStringLiteral(") não encontrado no cadastro de pessoas");
        };
        if (tipoDocumento == u"1") {
            if (ChecaCNPJ(m, documento)) {
                // CNPJValido's answer is compared with the last two characters of the document, so
                // an empty answer is a fault here too. The person is then sought by the stripped
                // number.
                const QString digitos = CNPJValido(m, documento);
                if (documento.trimmed().right(2) != digitos) falta(-1, naoEncontrado());
            }
            if (IdPessoa(m, documento).isEmpty()) falta(-1, naoEncontrado());
            return;
        }
        if (tipoDocumento == u"0") {
            // A copy goes to ValidaCPF, so the text that IdPessoa looks up and the message shows
            // stays as the file writes it.
            QString cpf = documento.trimmed();
            if (!ValidaCPF(cpf)) falta(411);
        }
        const QString id = IdPessoa(m, documento);
        if (id.isEmpty())
            falta(403, naoEncontrado());
        else
            RetiraDeletado(m, id);
    }

    void liquidacao()
    {
        seVazio("numero_processo_despesa", 401);
        seVazio("nota_empenho", 400);
        seVazio("numero_processo_pagamento", 431);
        seVazio("unidade_orcamentaria", 901);
        seVazio("valor_faturado", 950);
        seVazio("numero_documento_liquidacao", 951);
        if (!DataValida(V(c, "data_liquidacao"))) falta(952);
        seVazio("valor_liquidacao", 953);
        const QString responsavel = V(c, "documento_responsavel");
        const QString cabeca = QStringLiteral(" Documento: ") + responsavel + QStringLiteral(" - ");
        // The three faults below exclude each other: a missing document is not also reported as
        // invalid, nor an invalid one as not registered.
        QString cpf = responsavel.trimmed();
        if (responsavel.isEmpty())
            falta(943, QStringLiteral("943") + cabeca +
                           QStringLiteral(" Pessoa responsável  não informado"));
        else if (!ValidaCPF(cpf))
            falta(411, QStringLiteral("411") + cabeca +
                           QStringLiteral(" Pessoa responsável pela conta inválido"));
        else if (IdPessoa(m, responsavel).isEmpty())
            falta(403,
                  QStringLiteral("403") + cabeca +
                      QStringLiteral(
                          " da Pessoa responsável pela conta não está previamente cadastrada."));
        credorLiquidacao();
        // The rest of the check depends on the procedure of the commitment, so without a
        // commitment the fiscal fields are not judged.
        const QString idEmpenho = IdEmpenho(m, c);
        if (idEmpenho.isEmpty()) {
            empenhoAusente();
            return;
        }
        if (TipoProcedimento(m, idEmpenho) >= 39)
            return; // procurements of those types carry no fiscal document
        const QString tipoFiscal = TipoDocumentoFiscal(c);
        if (tipoFiscal.isEmpty()) falta(946);
        if (IdTipoDocumentoFiscal(m, tipoFiscal).isEmpty()) falta(946);
        seVazio("numero_documento_fiscal", 947);
        if (!DataValida(V(c, "data_emissao_documento_fiscal"))) falta(414);
        // Compared as numbers, so the code "001" of the file matches 1. Other types may leave
        // series and key blank.
        static const QList<int> comSerieEChave = {1, 2, 4, 5, 25, 30, 31, 34};
        bool ok = false;
        const int n = tipoFiscal.toInt(&ok);
        if (ok && comSerieEChave.contains(n)) {
            seVazio("numero_serie_documento_fiscal", 948);
            seVazio("numero_chave", 949);
        }
    }

    void credorLiquidacao()
    {
        QString documento = DocumentoCredor(c);
        const QString tipoDocumento = V(c, "tipo_documento_credor");
        if (tipoDocumento == u"1") {
            if (UGPermitida(m, documento)) return; // a permitted unit code is not checked at all
            // An empty answer is the fault here, whereas the commitment's check compares the
            // digits. When the check runs, the document loses its punctuation, and the lookup of
            // the person below uses the stripped text.
            if (ChecaCNPJ(m, documento) && CNPJValido(m, documento).isEmpty())
                falta(410, QStringLiteral(" Documento ") + documento +
                               QStringLiteral(" Credor inválido"));
        } else if (tipoDocumento == u"0") {
            QString cpf = documento.trimmed();
            if (!ValidaCPF(cpf))
                falta(411, QStringLiteral(" Documento ") + documento +
                               QStringLiteral(" Credor inválido"));
        }
        if (IdPessoa(m, documento).isEmpty())
            falta(403, QStringLiteral(" Documento ") + documento +
                           QStringLiteral(" Credor não cadastrado"));
    }

    void pagamento()
    {
        const QString retencao = V(c, "codigo_retencao");
        const QString conta = V(c, "conta_bancaria");
        // Type 8 has no columns for commitment or liquidation, so neither is sought; the fields
        // after this block are common to both types.
        if (tipo == u'3') {
            if (retencao.isEmpty())
                falta(
                    -1,
                    QStringLiteral(
                        "Nenhuma retenção informada. Para pagamento principal defina como '000'."));
            // Retention "000" is the principal payment and must name a known account. With another
            // retention the account may be left out, but one that is given has to exist.
            if (retencao == u"000" && conta.isEmpty()) falta(954);
            if (retencao == u"000" && IdConta(m, conta).isEmpty()) falta(969);
            if (retencao != u"000" && !conta.isEmpty() && IdConta(m, conta).isEmpty())
                falta(969, QStringLiteral("969 - Codigo informado: ") + conta +
                               QStringLiteral(". ") + mensagem(969));
            processoDespesaVazio();
            seVazio("nota_empenho", 400);
            seVazio("unidade_orcamentaria", 901);
            seVazio("numero_documento_liquidacao", 951);
            const QString idEmpenho = IdEmpenho(m, c);
            if (idEmpenho.isEmpty()) {
                empenhoAusente();
                return;
            }
            // Sought under the commitment just found, since a document number is looked up
            // together with its parent.
            if (IdLiquidacao(m, idEmpenho, V(c, "numero_documento_liquidacao")).isEmpty())
                liquidacaoAusente();
        }
        // Noted without refusing the line, as the accounting systems were always told.
        if (Vazio(c, "numero_processo_pagamento"))
            log.grava(rotulo(),
                      QString::number(codigo) +
                          QStringLiteral(" - Numero do Processo de Pagamento não informado."));
        seVazio("documento_pagamento_numero", 431);
        bool ok = false;
        // Read as a number, so "001" and "1" are the same kind; text that is no number is faulted
        // like an unknown kind.
        const int especie = V(c, "documento_pagamento_tipo").toInt(&ok);
        if (!ok || !(especie == 1 || especie == 2 || especie == 3 || especie == 999)) falta(955);
        seVazio("documento_pagamento_numero", 956);
        if (!DataValida(V(c, "documento_pagamento_data"))) falta(415);
        credorPagamento();
        const QString valor = V(c, "valor_pagamento");
        // Returns here because ValorNumero would read a text that is no number as 0. The retention
        // is then not judged for this line.
        if (valor.isEmpty() || !Numero(valor)) {
            falta(957);
            return;
        }
        if (ValorNumero(valor) < 0)
            falta(957, QStringLiteral("Valor de Pagamento negativo, considere uma anulação."));
        if (retencao.isEmpty()) falta(958);
        if (IdRetencao(m, retencao).isEmpty()) falta(958);
    }

    void credorPagamento()
    {
        QString documento = DocumentoCredor(c);
        const QString tipoDocumento = V(c, "tipo_documento_credor");
        // The order of the conditions matters: CNPJValido strips the document, and it may do so
        // only when ChecaCNPJ holds. That leaves the person lookup with the same text that
        // CredorLimpo gives the writer.
        if (tipoDocumento == u"1" && ChecaCNPJ(m, documento) && CNPJValido(m, documento).isEmpty())
            falta(410);
        if (tipoDocumento == u"0") {
            QString cpf = documento.trimmed();
            if (!ValidaCPF(cpf)) falta(411);
        }
        if (IdPessoa(m, documento).isEmpty())
            falta(403, QStringLiteral("403 - Documento Credor ") + documento +
                           QStringLiteral(" não cadastrado"));
    }

    // The four fields that the annulments of all three levels share; the callers judge the keys of
    // their own level.
    void anulacaoComum()
    {
        seVazio("nota_anulacao", 460);
        seVazio("valor_anulado", 959);
        seVazio("motivo_anulacao", 960);
        if (!DataValida(V(c, "data_anulacao"))) falta(961);
    }

    void anulacaoEmpenho()
    {
        processoDespesaVazio();
        seVazio("nota_empenho", 400);
        seVazio("unidade_orcamentaria", 901);
        anulacaoComum();
        if (IdEmpenho(m, c).isEmpty()) empenhoAusente();
    }

    void anulacaoLiquidacao()
    {
        processoDespesaVazio();
        seVazio("nota_empenho", 400);
        seVazio("unidade_orcamentaria", 901);
        seVazio("numero_documento_liquidacao", 951);
        anulacaoComum();
        const QString idEmpenho = IdEmpenho(m, c);
        if (idEmpenho.isEmpty()) {
            empenhoAusente();
            return;
        }
        if (IdLiquidacao(m, idEmpenho, V(c, "numero_documento_liquidacao")).isEmpty())
            liquidacaoAusente();
    }

    void anulacaoPagamento()
    {
        processoDespesaVazio();
        if (!Empresa(m)) {
            // A company's commitments and liquidations are placeholders: not sought.
            seVazio("nota_empenho", 400);
            seVazio("unidade_orcamentaria", 901);
            seVazio("numero_documento_liquidacao", 951);
            const QString idEmpenho = IdEmpenho(m, c);
            if (idEmpenho.isEmpty()) {
                empenhoAusente();
                return;
            }
            // The chain is walked from commitment to liquidation to payment, stopping at the first
            // link that is missing, so the log names that link and not the ones that hang on it.
            const QString idLiquidacao =
                IdLiquidacao(m, idEmpenho, V(c, "numero_documento_liquidacao"));
            if (idLiquidacao.isEmpty()) {
                liquidacaoAusente();
                return;
            }
            if (IdPagamento(m, idLiquidacao, V(c, "documento_pagamento_numero")).isEmpty())
                falta(968, QStringLiteral("Pagamento '") + V(c, "documento_pagamento_numero") +
                               QStringLiteral("' para a Liquidacão '") +
                               V(c, "numero_documento_liquidacao") +
                               QStringLiteral("' para o Empenho '") + V(c, "nota_empenho") +
                               QStringLiteral("' não existentente na tabela de movimento"));
        }
        seVazio("documento_pagamento_numero", 956);
        anulacaoComum();
    }
};

// --- The writer.

// An id of a register as the chain takes it; 0 is none.
qint64 Id(const QString& t)
{
    // Digits alone, the register's own form, read at once; anything else as toLongLong reads it.
    if (const std::optional<qint64> n = LeDigitos(t)) return *n;
    return t.toLongLong();
}

// Throws Erro when a code has no id, unlike a refusal by the chain, which comes back as a
// Resultado and is logged by Aceita.
QString Exige(const QString& id, const QString& falta)
{
    if (id.isEmpty()) throw Erro(falta);
    return id;
}

// The same, the refusal's text made only when it is needed.
template <typename Texto>
requires std::is_invocable_r_v<QString, Texto> QString Exige(const QString& id, Texto falta)
{
    // The constraint accepts callables that give a QString. A plain QString is not callable and
    // therefore still goes to the overload above.
    if (id.isEmpty()) throw Erro(falta());
    return id;
}

// The amount field of each record type.
const char* CampoValor(QChar tipo)
{
    switch (tipo.unicode()) {
    case u'1':
    case u'7':
        return "valor_empenho";
    case u'2':
        return "valor_liquidacao";
    case u'3':
    case u'8':
        return "valor_pagamento";
    default:
        return "valor_anulado";
    }
}

// The chain's answer: a refusal is the line's fault, logged, and nothing of it stays.
// An amount that the level's total cannot take is no value of the file at all:
// the run stops at it, named, and nothing of the run stays.
void Aceita(const Anexo14::Resultado& r, const CamposLinha& c, ContextoLinha& ctx, QChar tipo)
{
    if (r.aceito) return;
    // Has to come before the ordinary refusal, as it ends the run and not just the line. The
    // exception carries the amount as the file writes it and the field it came from, for instance
    // "valor_pagamento" for types 3 and 8.
    if (r.foraDoLimite)
        throw ValorRecusado(r.mensagem, V(c, CampoValor(tipo)), NomeCampo(CampoValor(tipo)));
    // Marks the line for the importer, whether or not there is a log to write to.
    ctx.recusada = true;
    if (ctx.log) ctx.log->grava(RotuloAnexo14(tipo) + QString::number(ctx.numeroLinha), r.mensagem);
}

class Gravacao
{
public:
    // Keeps references to the line and its context, so an object serves one line and must not
    // outlive it.
    Gravacao(Memoria& memoria, const CamposLinha& campos, QChar tipoLinha, ContextoLinha& contexto)
        : m(memoria), c(campos), tipo(tipoLinha), ctx(contexto)
    {
    }

    // Parents are resolved again here instead of being handed over by the check, and each missing
    // link throws before a row is built. The nested calls run from the inside out: commitment,
    // then liquidation.
    void executa()
    {
        switch (tipo.unicode()) {
        case u'1':
            insereEmpenho(empenho());
            break;
        case u'7':
            insereEmpenho(reforco());
            break;
        case u'2':
            liquidacao();
            break;
        case u'3':
            pagamento();
            break;
        case u'4':
            anulacao(Anexo14::Nivel::AnulacaoEmpenho, Id(empenhoReferido()), V(c, "nota_empenho"));
            break;
        case u'5':
            anulacao(Anexo14::Nivel::AnulacaoLiquidacao, Id(liquidacaoReferida(empenhoReferido())),
                     V(c, "numero_documento_liquidacao"));
            break;
        case u'6':
            anulacaoPagamento();
            break;
        case u'8':
            pagamentoEmpresa();
            break;
        default:
            break;
        }
    }

private:
    Memoria& m;
    const CamposLinha& c;
    QChar tipo;
    ContextoLinha& ctx;
    // Bound to the chain of the run through `m`, which is declared above it and therefore already
    // set. Using one chain lets each line be judged with the rows that earlier lines wrote.
    Anexo14::Cadeia& cadeia = m.cadeia;

    void insereEmpenho(const Anexo14::Empenho& e)
    {
        // The chain's answer goes to Aceita first. The new id is then remembered, so that the
        // liquidations, payments and annulments further down the file can find this commitment.
        const Anexo14::Resultado r = cadeia.insere(e);
        Aceita(r, c, ctx, tipo);
        // The chain stores a missing text as an empty one, a missing id as null.
        const auto texto = [](const QString& t) {
            // The remembered key has to equal the one a fresh read of the stored row would give,
            // so missing texts and ids take the same form here as in the table.
            return QVariant(t.isNull() ? QStringLiteral("") : t);
        };
        // Reinforcements are left out, just as the query of Empenhos leaves them out. If this is
        // the first use of that table, the read already includes the new row, and adding it again
        // changes nothing.
        if (r.aceito && e.tipoEmpenho != 4)
            LembraEmpenho(Empenhos(m), r.id, texto(e.processoDespesa), texto(e.nota),
                          e.unidade ? QVariant(e.unidade) : QVariant(),
                          e.tipoProcedimento ? QVariant(e.tipoProcedimento) : QVariant(),
                          e.tipoEmpenho ? QVariant(e.tipoEmpenho) : QVariant());
    }

    QString credor()
    {
        // The person is sought by the cleaned document, while the message shows it as it stands in
        // the file, where the user can look for it.
        return Exige(IdPessoa(m, CredorLimpo(m, c)), [&] {
            return QStringLiteral("Credor não encontrado no cadastro de pessoas: ") +
                   DocumentoCredor(c);
        });
    }

    QString empenhoReferido()
    {
        return Exige(IdEmpenho(m, c), [&] {
            return QStringLiteral("Empenho não encontrado: ") + V(c, "nota_empenho");
        });
    }
    QString liquidacaoReferida(const QString& idEmpenho)
    {
        return Exige(IdLiquidacao(m, idEmpenho, V(c, "numero_documento_liquidacao")), [&] {
            return QStringLiteral("Liquidação não encontrada: ") +
                   V(c, "numero_documento_liquidacao");
        });
    }

    Anexo14::Empenho empenho()
    {
        // Normally answered from the slot that the line check has just filled. The ids go through
        // Id, so a register code without an entry reaches the chain as 0.
        const Classificacao& k = ClassificacaoDe(m, c);
        Anexo14::Empenho e;
        e.processoDespesa = V(c, "numero_processo_despesa");
        e.tipoProcedimento =
            V(c, "tipo_procedimento_licitatorio").toLongLong(); // the file carries the id
        e.reciboLicitacao = V(c, "numero_recibo_licitacao");
        e.dataProcedimento = Data(V(c, "data_procedimento_licitatorio"));
        e.nota = V(c, "nota_empenho");
        e.tipoEmpenho = Id(IdTipoEmpenho(m, V(c, "tipo_empenho")));
        e.dataEmpenho = Data(V(c, "data_empenho"));
        e.valor = CentavosImportados(V(c, "valor_empenho"));
        e.credor = Id(credor());
        e.unidade = Id(IdUnidade(m, V(c, "unidade_orcamentaria")));
        e.funcao = Id(k.funcao);
        e.subfuncao = Id(k.subfuncao);
        e.projeto = Id(k.projeto);
        e.categoria = Id(k.categoria);
        e.grupo = Id(k.grupo);
        e.modalidade = Id(k.modalidade);
        e.elemento = Id(k.elemento);
        e.desdobramento = Id(k.desdobramento);
        e.fonte = Id(k.fonte);
        e.ordenador = Id(IdPessoa(m, V(c, "documento_ordenador")));
        e.recursoVinculado = Id(k.recurso);
        e.justificativa = V(c, "justificativa");
        return e;
    }

    // A reinforcement is a commitment row of its own sharing the reinforced one's keys.
    Anexo14::Empenho reforco()
    {
        Anexo14::Empenho e;
        // Unit and type are required here because the check of a type 7 line looks only for the
        // reinforced commitment. Fields that the record lacks, such as creditor and
        // classification, keep the defaults of Empenho.
        e.unidade = Id(Exige(IdUnidade(m, V(c, "unidade_orcamentaria")),
                             QStringLiteral(" Classificação Institucional Inválida")));
        e.tipoEmpenho = Id(Exige(IdTipoEmpenho(m, V(c, "tipo_empenho")),
                                 QStringLiteral(" Tipo Empenho Inválido")));
        bool ok = false;
        e.tipoProcedimento = V(c, "tipo_procedimento_licitatorio").toLongLong(&ok);
        if (!ok)
            throw Erro(QStringLiteral("Tipo de procedimento licitatório inválido: '") +
                       V(c, "tipo_procedimento_licitatorio") + u'\'');
        e.processoDespesa = V(c, "numero_processo_despesa");
        e.reciboLicitacao = V(c, "numero_recibo_licitacao");
        e.nota = V(c, "nota_empenho");
        e.dataEmpenho = Data(V(c, "data_empenho"));
        e.valor = CentavosImportados(V(c, "valor_empenho"));
        e.justificativa = V(c, "justificativa");
        return e;
    }

    void liquidacao()
    {
        const QString idEmpenho = empenhoReferido();
        // Makes a repeated line, or a file imported over existing liquidations, leave the stored
        // row alone without a refusal.
        if (!IdLiquidacao(m, idEmpenho, V(c, "numero_documento_liquidacao")).isEmpty())
            return; // already stored, in this period or another: left as it is
        Anexo14::Liquidacao l;
        l.idEmpenho = Id(idEmpenho);
        QString tipoFiscal = IdTipoDocumentoFiscal(m, TipoDocumentoFiscal(c));
        // The counterpart of the check's exemption from 39 up: for procedure 39 a type that is not
        // found becomes "0" and passes Exige, while for 38 it stays empty and throws.
        if (tipoFiscal.isEmpty() && TipoProcedimento(m, idEmpenho) > 38)
            tipoFiscal = QStringLiteral("0");
        l.tipoDocumentoFiscal = Id(Exige(tipoFiscal, [&] {
            return QStringLiteral("Tipo de documento fiscal não encontrado: ") +
                   TipoDocumentoFiscal(c);
        }));
        l.processoPagamento = V(c, "numero_processo_pagamento");
        l.numeroDocumentoFiscal = V(c, "numero_documento_fiscal");
        l.serieDocumentoFiscal = V(c, "numero_serie_documento_fiscal");
        l.dataEmissaoDocumentoFiscal = Data(V(c, "data_emissao_documento_fiscal"));
        l.chave = V(c, "numero_chave");
        l.valorFaturado = CentavosImportados(V(c, "valor_faturado"));
        l.numeroDocumentoLiquidacao = V(c, "numero_documento_liquidacao");
        l.dataLiquidacao = Data(V(c, "data_liquidacao"));
        l.valor = CentavosImportados(V(c, "valor_liquidacao"));
        l.credor = Id(credor());
        l.responsavel = Id(Exige(IdPessoa(m, V(c, "documento_responsavel")), [&] {
            return QStringLiteral("Responsável não encontrado no cadastro de pessoas: ") +
                   V(c, "documento_responsavel");
        }));
        Aceita(cadeia.insere(l), c, ctx, tipo);
    }

    Anexo14::Pagamento pagamentoDe(qint64 idLiquidacao, bool contaSempre)
    {
        Anexo14::Pagamento p;
        p.idLiquidacao = idLiquidacao;
        const QString retencao = V(c, "codigo_retencao");
        // A type 3 line with a retention other than "000" keeps the default account even when the
        // file gives one. Company payments pass true and must have a known account whatever their
        // retention.
        if (contaSempre || retencao == u"000")
            p.contaBancaria = Id(Exige(IdConta(m, V(c, "conta_bancaria")), [&] {
                return QStringLiteral("Conta bancária não encontrada: ") + V(c, "conta_bancaria");
            }));
        p.tipoDocumento = V(c, "documento_pagamento_tipo");
        p.numeroDocumento = V(c, "documento_pagamento_numero");
        p.data = Data(V(c, "documento_pagamento_data"));
        p.credor = Id(credor());
        p.valor = CentavosImportados(V(c, "valor_pagamento"));
        p.retencao = Id(Exige(IdRetencao(m, retencao), [&] {
            return QStringLiteral("Retenção não encontrada: ") + retencao;
        }));
        return p;
    }

    void pagamento()
    {
        const qint64 idLiquidacao = Id(liquidacaoReferida(empenhoReferido()));
        Aceita(cadeia.insere(pagamentoDe(idLiquidacao, false)), c, ctx, tipo);
    }

    void anulacao(Anexo14::Nivel nivel, qint64 idPai, const QString& referencia)
    {
        // The same row serves the three levels: `idPai` is the commitment, liquidation or payment
        // that is annulled, and `nivel` tells the chain which.
        Anexo14::Anulacao a;
        a.idPai = idPai;
        a.nota = V(c, "nota_anulacao");
        a.valor = CentavosImportados(V(c, "valor_anulado"));
        a.motivo = V(c, "motivo_anulacao");
        a.data = Data(V(c, "data_anulacao"));
        a.referencia = referencia;
        Aceita(cadeia.insere(nivel, a), c, ctx, tipo);
    }

    void anulacaoPagamento()
    {
        QString idPagamento;
        if (!Empresa(m)) {
            const QString idLiquidacao = liquidacaoReferida(empenhoReferido());
            idPagamento =
                Exige(IdPagamento(m, idLiquidacao, V(c, "documento_pagamento_numero")), [&] {
                    return QStringLiteral("Pagamento não encontrado: ") +
                           V(c, "documento_pagamento_numero");
                });
        } else {
            // A company's payment is found through its placeholder liquidation's process
            // number, kept with the blanks of its columns while the line's is trimmed.
            // Each payment has a placeholder of its own, so the payment is sought under
            // every placeholder of that number, the first one first.
            static const QString sql = ComTabelasAnexo14(
                QStringLiteral("SELECT p.{idPagamento} FROM {liquidacao} l JOIN {pagamento} p ON "
                               "p.{liquidacaoDoFilho} = "
                               "l.{idLiquidacao} WHERE TRIM(l.{processoPagamento}) = ? AND "
                               "p.{documentoPagamento} = ? ORDER BY "
                               "l.{idLiquidacao}, p.{idPagamento} LIMIT 1"));
            // The line's expense process is matched against the payment process of the
            // placeholder, since that is where pagamentoEmpresa stores the number. No row gives an
            // empty id.
            idPagamento = m.sessao.banco
                              .escalar(sql, {V(c, "numero_processo_despesa"),
                                             V(c, "documento_pagamento_numero")})
                              .toString();
            // For a company, a payment that is not found makes the line write nothing, without a
            // refusal; the check does not look for it either.
            if (idPagamento.isEmpty()) return;
        }
        anulacao(Anexo14::Nivel::AnulacaoPagamento, Id(idPagamento), QString());
    }

    void pagamentoEmpresa()
    {
        // A type 8 line in a body not kept as a company asks whether to change the mode. A no to
        // either question ends this line with nothing written, and the next type 8 line asks
        // again.
        if (!Empresa(m)) {
            // A question no caller answers is a no.
            if (!m.perguntas.mudaParaEmpresa || !m.perguntas.mudaParaEmpresa()) return;
            // The question about deleting the records is put only when there are commitments to
            // lose; with an empty table the first yes is enough.
            const bool haEmpenhos =
                m.sessao.banco
                    .escalar(ComTabelasAnexo14(QStringLiteral("SELECT 1 FROM {empenho} LIMIT 1")))
                    .isValid();
            if (haEmpenhos && (!m.perguntas.excluiCadastro || !m.perguntas.excluiCadastro()))
                return;
            // The mode is stored and the run is left by an exception, because this Memoria has
            // already remembered that the body is not a company and has cached its answers on that
            // footing.
            Anexo14::GravaChkPortaria(m.sessao);
            throw ImportacaoReiniciada();
        }
        const Banco& b = m.sessao.banco;
        // Every payment of a company hangs on a liquidation of its own, of no value;
        // a payment the chain refuses takes its liquidation back with it.
        Anexo14::Pagamento p = pagamentoDe(0, true);
        // Opened after the payment's codes have been resolved, so a missing account, creditor or
        // retention throws before a placeholder is written.
        Transacao t(b);
        p.idLiquidacao = Anexo14::InsereLiquidacaoEmpresa(b, m.sessao.periodo,
                                                          V(c, "numero_processo_pagamento"));
        // The placeholder is written outside the chain, so the ledger has to be told of it before
        // the payment is inserted: the chain judges on the ledger and would not know the payment's
        // parent.
        m.razao->registraLiquidacao(p.idLiquidacao);
        const Anexo14::Resultado r = cadeia.insere(p);
        // Without confirma the transaction is undone when `t` goes out of scope. The ledger is not
        // part of the transaction, so a refused payment's liquidation has to be taken out of it by
        // hand.
        if (r.aceito)
            t.confirma();
        else
            m.razao->esqueceLiquidacao(p.idLiquidacao);
        // Called last, as it may throw for an amount beyond the limit, and by then the ledger has
        // already forgotten the placeholder.
        Aceita(r, c, ctx, tipo);
    }
};

} // namespace

// Used by the line check and by Aceita alike, so both label a line the same way in the log. The
// caller appends the line number; an unknown type has no label.
QString RotuloAnexo14(QChar tipo)
{
    switch (tipo.unicode()) {
    case u'1':
        return QStringLiteral("EMPENHO - Num. Linha : ");
    case u'2':
        return QStringLiteral("LIQUIDAÇÃO - Num. Linha : ");
    case u'3':
    case u'8':
        return QStringLiteral("PAGAMENTOS - Num. Linha : ");
    case u'4':
        return QStringLiteral("ANULAÇÕES DE EMPENHOS - Num. Linha : ");
    case u'5':
        return QStringLiteral("ANULAÇÕES DE LIQUIDAÇÕES - Num. Linha : ");
    case u'6':
        return QStringLiteral("ANULAÇÕES DE PAGAMENTOS - Num. Linha : ");
    case u'7':
        return QStringLiteral("REFORÇOS - Num. Linha : ");
    default:
        return {};
    }
}

ImportadorAnexo ImportadorAnexo14DaSessao(const Sessao& s, const PerguntasAnexo14& perguntas)
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 14 - Empenhos");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Empenho");
    i.tagInicio = 2;
    i.tagFim = 11;
    i.tag = [](const QString& chavePeriodo) { return QStringLiteral("A14_") + chavePeriodo; };
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de empenho.");
    i.colunaSubstituir = 18;
    i.movimento = {Descricao14::Tabela(Descricao14::Nivel::Empenho).nome,
                   Descricao14::Tabela(Descricao14::Nivel::Empenho).periodo};
    // Evaluated when the importer asks, not when it is built, so a change to company mode made by
    // pagamentoEmpresa is taken into account. Session and failure routine are captured by value
    // and do not depend on the caller's lifetime.
    i.apagadasAgora = [s, falha = perguntas.erroOrgaoSas] {
        // A company's commitments are its placeholder: they stay.
        QVector<TabelaPeriodo> t;
        // The test of the table name comes first, so the company flag is read for the commitment
        // table alone. The tables that are listed all use the period column of the commitment.
        for (const QString& tabela : Anexo14::TabelasCadeia())
            if (tabela != Descricao14::Tabela(Descricao14::Nivel::Empenho).nome ||
                RetornaOrgaoSas(s, falha) != QVariant(true))
                t.append({tabela, Descricao14::Tabela(Descricao14::Nivel::Empenho).periodo});
        return t;
    };
    for (const QString& tabela : Anexo14::TabelasCadeia())
        i.copiadasBancoAnterior.append({tabela, QString()}); // every period's rows
    i.prefixoLog = QStringLiteral("EM");
    i.primeiraTipo1 = false;
    i.fechaAoConcluir = true;
    i.passaLinha = false;
    i.recomendacao = QStringLiteral(
        "1) O campo autenticador pode ser resgatado automaticamente do site da Secretaria "
        "do Estado da Tributação, para saber mais click aqui...");
    i.textoFalha = QStringLiteral("Erro Importando Dados do Anexo 14 - ");
    // Shared by the callbacks below, which keep it alive as long as the importer holds them. What
    // the check of a line looks up is thus at hand when the same line is written.
    auto memoria = std::make_shared<Memoria>(s, perguntas);
    // Replaces the contents and not the pointer, so the other callbacks see the new state. Without
    // it a second run would answer from the commitments, ledger and mode of the first.
    i.aoIniciar = [memoria, s, perguntas] { *memoria = Memoria(s, perguntas); };
    // Needs the run's memory because the columns of types 3 and 6 depend on the body of the
    // session.
    i.layout = [memoria](QChar tipo) { return LayoutDe(*memoria, tipo); };
    i.critica = [memoria](const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log) {
        return Critica(*memoria, c, tipo, numeroLinha, log).executa();
    };
    i.grava = [memoria](const CamposLinha& c, QChar tipo, ContextoLinha& ctx) {
        Gravacao(*memoria, c, tipo, ctx).executa();
    };
    return i;
}
