/*
 * Checks the rows of Annex 14 (commitments, liquidations, payments and their cancellations) and
 * words the faults found, in Portuguese, for the user. The checks that return a FaltasRegistro
 * hand a lambda to executaCritica, which gives it an empty list to append to and decides from the
 * result whether the row is valid. ValidaEmpenhoAnexo14 works differently: it resolves
 * classification codes to ids, stops at the first fault and returns that single text. Tests of
 * creditors and responsible persons pass through testaPessoa, which takes remembered results from
 * LeituraAnexo14::Lembra. ExigeEntregaLicitacao stands apart as a plain lookup whose failures go
 * to the caller.
 */
#include "CriticasAnexo14.h"

#include "LeituraAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "store/Pesquisas.h"
#include "store/PesquisasNumeros.h"
#include "store/ValoresBanco.h"

#include <QStringBuilder>

#include <algorithm>
#include <exception>
#include <functional>

using PesquisasNumeros::EhNumerico;
using PesquisasNumeros::LeNumero;

namespace {

// The fiscal document types' id column, named once through the description.
const QString& IdTipoDocumentoFiscal()
{
    // Static, so the placeholder is expanded on the first call alone, and the returned reference
    // stays good for the rest of the run.
    static const QString c = ComTabelasAnexo14(QStringLiteral("{idDoTipoDocumentoFiscal}"));
    return c;
}

// Ends some of the fault items. Items written without it run straight on to the next one, where
// the leading asterisk is the only divider.
const QString CR = QStringLiteral("\r");

bool vazio(const QString& texto)
{
    // Asked of most fields of a year's rows: a view, no trimmed copy.
    return QStringView(texto).trimmed().isEmpty();
}

// A number the check must read; a text that holds none is a fault of the record
// that the check cannot go past.
qint64 leInteiro(const QString& texto)
{
    // Converting to qint64 drops a fraction: 37.5 comes out as 37. Callers that need an exact
    // match therefore ask ehInteiro as well.
    const auto numero = LeNumero(texto);
    // Inside a check this ends the whole lambda: executaCritica catches it, and the tests after
    // the call do not run for that row.
    if (!numero) throw Erro(TituloPrograma, 13, QStringLiteral("Tipos incompatíveis"));
    return qint64(*numero);
}

// Tells whether the text reads as exactly this value. Unlike leInteiro it does not throw on text
// that holds no number but answers false, so it suits tests where an unreadable value is just one
// more fault.
bool ehInteiro(const QString& texto, qint64 valor)
{
    // The comparison is made on the unrounded number, so 37.5 is not taken for 37.
    const auto numero = LeNumero(texto);
    return numero && *numero == double(valor);
}

// Adds at most one item. Both texts blame the database and send the user to support, since the
// period is not treated as a typing mistake. Only presence and numeric form are tested here, not
// whether the number is a sensible period.
void testaPeriodo(QString& m, const QString& periodo)
{
    // The blank case must come first to keep its own message; the two texts differ by one space
    // after the first full stop.
    if (vazio(periodo))
        m += QStringLiteral("*Há inconsistências no seu banco de dados.  Favor entrar "
                            "em contato com Suporte do VADU.");
    else if (!EhNumerico(periodo))
        m += QStringLiteral("*Há inconsistências no seu banco de dados. Favor entrar em "
                            "contato com Suporte do VADU.");
}

// True for documents that begin with PF or PJ, which faltasCredor exempts from the CPF and CNPJ
// validation. The match is case-sensitive and made on the text as it stands, so a leading blank
// defeats it.
bool prefixoExterior(const QString& documento)
{
    return documento.startsWith(QLatin1String("PF")) || documento.startsWith(QLatin1String("PJ"));
}

// The faults of a person as creditor, and as the one responsible: they depend
// on the person alone, so a run works them out once a person. A lookup that
// fails leaves the faults found before it in the check's list, as they were:
// they travel with the failure (FalhaPessoa) to testaPessoa, which adds them.
struct FalhaPessoa
{
    // Items gathered before the failure; may be empty.
    QString faltas;
    // The original exception, kept with its own type. FalhaPessoa is not a std::exception, so it
    // has to be unwrapped in testaPessoa: left as it is, it would pass by the handler in
    // executaCritica.
    std::exception_ptr erro;
};

// Turns a test that appends to a list into a function that returns its text, the shape Lembra
// works with. The list is local and starts empty, so the result holds this person's faults alone
// and can be reused in the list of another row.
QString faltas(void (*testes)(const Banco&, const QString&, QString&), const Banco& b,
               const QString& idPessoa)
{
    QString m;
    try {
        testes(b, idPessoa, m);
    } catch (...) {
        // The braces copy m into the exception before the local goes out of scope. Every kind of
        // exception is wrapped, so testaPessoa has one type to look for.
        throw FalhaPessoa{m, std::current_exception()};
    }
    return m;
}

// Adds the faults of one person to the list of the check. The number in qual keeps the two roles
// apart, 0 for creditor and 1 for responsible: the same person can pass in one role and fail in
// the other, so a new role needs a number of its own. As calcula is a plain function pointer, a
// lambda given here cannot capture anything.
void testaPessoa(const Banco& b, QString& m, int qual,
                 QString (*calcula)(const Banco&, const QString&), const QString& idPessoa)
{
    try {
        // If Lembra throws, nothing has been appended yet, so the partial faults added in the
        // handler do not appear twice.
        m += LeituraAnexo14::Lembra(b, qual, calcula, idPessoa);
    } catch (const FalhaPessoa& f) {
        m += f.faltas;
        // Passes on the original failure, not the wrapper, so the error box raised by
        // executaCritica describes what really went wrong.
        std::rethrow_exception(f.erro);
    }
}

// Chooses the validation by the length of the document as stored, before trimming: 14 characters
// go to the CNPJ rules, 11 to the CPF rules, and other lengths go directly to the registration
// lookup. Validity and registration are separate tests, so one person may collect two items.
void faltasCredor(const Banco& b, const QString& idPessoa, QString& m)
{
    // Kept untrimmed: the length decides the branch below and the messages quote the text as it
    // was read.
    const QString documento = LeituraAnexo14::DocumentoPessoa(b, idPessoa);
    if (documento.size() == 14) {
        // A permitted unit code stands in for a CNPJ and needs no person.
        if (LeituraAnexo14::UGPermitida(b, documento)) return;
        // The validation works on a copy, so the message and the lookup further down still use the
        // document as read.
        QString cnpj = documento;
        if (!prefixoExterior(documento) && !documento.mid(3).contains(QLatin1Char(' ')) &&
            Documentos::ValidaCNPJ(b, cnpj).isEmpty())
            m += QStringLiteral("* Pessoa Credor inválido. ") + documento;
    } else if (documento.size() == 11 && !prefixoExterior(documento)) {
        // Eleven characters may include blanks at the ends. They are removed for the validation,
        // while the message shows the untrimmed text.
        QString cpf = documento.trimmed();
        if (!ValidaCPF(cpf)) m += QStringLiteral("* Pessoa Credor inválido. ") + documento;
    }
    // Reached after a failed validation too. Only the permitted unit code leaves before this
    // point.
    if (LeituraAnexo14::IdPessoa(b, documento.trimmed()).isEmpty())
        m += QStringLiteral("* Pessoa Credor não cadastrado. ") + documento;
}

// Stricter than faltasCredor: the document goes to the CPF validation whatever its length, with no
// exemption for the PF and PJ prefixes or for unit codes. A responsible person identified by a
// 14-character document is therefore tested as a CPF.
void faltasResponsavel(const Banco& b, const QString& idPessoa, QString& m)
{
    const QString documento = LeituraAnexo14::DocumentoPessoa(b, idPessoa);
    QString cpf = documento.trimmed();
    if (!ValidaCPF(cpf)) m += QStringLiteral("* Pessoa Responsável inválido. ") + documento;
    // Independent of the validation above, so an invalid and unregistered document gives both
    // items.
    if (LeituraAnexo14::IdPessoa(b, documento.trimmed()).isEmpty())
        m += QStringLiteral("* Pessoa Responsável não cadastrado. ") + documento;
}

void testaCredor(const Banco& b, QString& m, const QString& idPessoa)
{
    // Slot 0 belongs to faltasCredor. The lambda captures nothing, which lets it convert to the
    // function pointer that testaPessoa takes.
    testaPessoa(
        b, m, 0,
        [](const Banco& banco, const QString& id) { return faltas(&faltasCredor, banco, id); },
        idPessoa);
}

void testaResponsavel(const Banco& b, QString& m, const QString& idPessoa)
{
    // Slot 1 belongs to faltasResponsavel; sharing slot 0 would mix up the two roles of a person.
    testaPessoa(
        b, m, 1,
        [](const Banco& banco, const QString& id) { return faltas(&faltasResponsavel, banco, id); },
        idPessoa);
}

// Runs the tests of one check: the list starts empty, a failure shows the error
// box and refuses the row with the items gathered until then.
FaltasRegistro executaCritica(const QString& contexto, const FalhaAnexo14& falha,
                              const std::function<void(QString&)>& testes)
{
    // Lives outside the try block so that the items survive an exception.
    FaltasRegistro r;
    try {
        // The tests write directly into the result, not into a copy. That is how items added
        // before a failure reach the caller.
        testes(r.texto);
    } catch (const std::exception& e) {
        falha(contexto, e);
        // Set explicitly because the list may still be empty when the failure comes; an empty list
        // alone would read as a valid row.
        r.valido = false;
        return r;
    }
    // Text is the sole sign of a fault: whatever a test appends, even a lone line ending, refuses
    // the row. Tests must leave the list untouched when they find nothing.
    r.valido = r.texto.isEmpty();
    return r;
}

} // namespace

// Checks one commitment given by its codes and returns the first fault, or an empty text when it
// passes. The order of the tests decides which message the user sees: classification codes, then
// dates, resolved ids, value, persons and finally the duplicate. The unnamed parameters take no
// part in the result. Failures come back as text too, so the caller cannot tell them from faults
// except by the wording.
QString ValidaEmpenhoAnexo14(const Sessao& s, const QString&, const QString& acao, const QString&,
                             const QString&, const QString& tipoProcedimento, const QString&,
                             const QString& dataProcedimento, const QString& notaEmpenho,
                             const QString&, const QString& dataEmpenho,
                             const QString& valorEmpenho, const QString& idCredor,
                             const QString& codigoUnidadeOrcamentaria,
                             const QString& codigoFuncional, const QString& codigoProgramatico,
                             const QString& codigoNatureza, const QString& codigoFonte,
                             const QString& idOrdenador, const QString&, const QString&)
{
    const Banco& b = s.banco;
    try {
        if (vazio(codigoUnidadeOrcamentaria))
            return QStringLiteral("Classificação Institucional não preenchida;");
        // An unknown unit is not reported here. The id is judged with the others in the loop over
        // ids, as are those of function, subfunction, programme, project and source.
        const QString idUnidade =
            PesquisasBanco::RetornaIdUnidadeOrcamentaria(b, codigoUnidadeOrcamentaria);

        if (vazio(codigoFuncional))
            return QStringLiteral("Classificação Funcional não preenchida;");
        // Taken from the two ends of the code: 04122 gives function 04 and subfunction 122.
        // Whatever lies between the first two and last three characters is ignored, so 04.122
        // splits the same way.
        const QString idFuncao = PesquisasBanco::RetornaIdFuncao(b, codigoFuncional.left(2));
        const QString idSubfuncao = PesquisasBanco::RetornaIdSubfuncao(b, codigoFuncional.right(3));

        if (vazio(codigoProgramatico))
            return QStringLiteral("Classificação Programática não preenchida;");
        // The programme code, then the project code: five digits each in the register's
        // form; older registers had four (a nine-digit text: four, then five).
        const qsizetype metade = codigoProgramatico.size() / 2;
        // The programme is looked up within the session's period; the project just below is looked
        // up by its code alone.
        const QString idPrograma =
            PesquisasBanco::RetornaIdPrograma(b, s.periodo, codigoProgramatico.left(metade));
        const QString idProjeto =
            PesquisasBanco::RetornaIdProjetoSimples(b, codigoProgramatico.mid(metade));

        // The nature is cut by fixed positions, so it must come without separators: 33903001 gives
        // category 3, group 3, modality 90, element 30 and breakdown 01. Each level is tested as
        // soon as it is looked up, which lets the message name the level at fault. A code that is
        // too short yields an empty piece for the missing levels, not an out-of-range access.
        if (vazio(codigoNatureza)) return QStringLiteral("Natureza de Despesa não preenchida;");
        const QString idCategoria =
            PesquisasBanco::RetornaIdCategoriaEconomica(b, codigoNatureza.mid(0, 1));
        if (idCategoria.isEmpty()) return QStringLiteral("Categoria Economica inválida;");
        const QString idGrupo = PesquisasBanco::RetornaIdGrupoDespesa(b, codigoNatureza.mid(1, 1));
        if (idGrupo.isEmpty()) return QStringLiteral("Grupo de Despesa  inválido;");
        const QString idModalidade =
            PesquisasBanco::RetornaIdModalidadeAplicacao(b, codigoNatureza.mid(2, 2));
        if (idModalidade.isEmpty()) return QStringLiteral("Modalidade da Aplicação inválida;");
        const QString idElemento =
            PesquisasBanco::RetornaIdElementoDespesa(b, codigoNatureza.mid(4, 2));
        if (idElemento.isEmpty()) return QStringLiteral("Elemento de Despesa inválida;");
        const QString idDesdobramento =
            PesquisasBanco::RetornaIdDesdobramentoDespesa(b, codigoNatureza.mid(6, 2));
        if (idDesdobramento.isEmpty()) return QStringLiteral("Desdobramento de Despesa inválido;");

        if (vazio(codigoFonte)) return QStringLiteral("Fonte de recusos não preenchida;");
        const QString idFonte = PesquisasBanco::RetornaIdFonte(s, codigoFonte);

        // For type 42 neither date is examined, not even for presence. Other types, a blank one
        // included, need both.
        if (tipoProcedimento.trimmed() != QLatin1String("42")) {
            const QString empenho = dataEmpenho.trimmed();
            const QString procedimento = dataProcedimento.trimmed();
            if (empenho.isEmpty() || procedimento.isEmpty())
                return QStringLiteral(" Data de realização do Procedimento Licitatório ou Data do "
                                      "empenho estão em branco/vazias;");
            // Must precede the validation below, which reads the year at fixed positions and
            // counts on ten characters.
            if (procedimento.size() < 10 || empenho.size() < 10)
                return QStringLiteral(" Datas informadas estão em formato incorreto ou "
                                      "incompletas;");
            // The year is the four characters from position 6, as in 01/01/1970. A year that
            // cannot be read counts as 0 and so fails the limit, without an exception.
            const auto dataValida = [](const QString& data) {
                return LeData(data).has_value() && LeNumero(data.mid(6, 4)).value_or(0) >= 1970;
            };
            if (!dataValida(empenho) || !dataValida(procedimento))
                return QStringLiteral(" Informe uma data válida para (Data mais antiga possível "
                                      "é 01/01/1970);");
        }

        // The nature counts as a whole: its five levels.
        const QString ids[] = {idUnidade,  idFuncao,        idSubfuncao, idPrograma,
                               idProjeto,  idCategoria,     idGrupo,     idModalidade,
                               idElemento, idDesdobramento, idFonte};
        // Catches the lookups not tested on the way. A blank id and the id 0 both count as
        // unresolved, and one general message covers them all.
        for (const QString& id : ids) {
            if (vazio(id) || id.trimmed() == QLatin1String("0"))
                return QStringLiteral(" As informações com relação as Classificação "
                                      "Institucional, Funcional, Natureza da Despesa e/ou Fonte "
                                      "de Recurso está(ão) incompletas/incorretas;");
        }

        if (vazio(valorEmpenho) || !EhNumerico(valorEmpenho))
            return QStringLiteral(" As informações com relação ao valor do Empenho está "
                                  "incompletas/incorretas;");

        // Presence alone is tested here; the documents of the two persons are examined in
        // ValidaEmpenhosAnexo14.
        if (vazio(idCredor) || vazio(idOrdenador))
            return QStringLiteral(" As informações com relação ao Credor ou Ordenador da Despesa "
                                  "esta(ão) incompletas/incorretas;");

        if (acao.trimmed() == QLatin1String("I")) {
            // Ten values make two commitments equal: note, unit, subfunction, project, the five
            // levels of the nature and the source. The same note with another source is therefore
            // accepted. Function and programme are resolved above but not compared. The values are
            // bound by position, so their order must follow that of the question marks.
            const QVariant duplicado =
                b.escalar(ComTabelasAnexo14(
                              QStringLiteral("SELECT 1 FROM {empenho} WHERE {notaEmpenho} = ? AND "
                                             "{unidade} = ? AND "
                                             "{subfuncao} = ? AND "
                                             "{projeto} = ? AND "
                                             "{categoria} = ? AND "
                                             "{grupo} = ? AND "
                                             "{modalidade} = ? AND "
                                             "{elemento} = ? AND "
                                             "{desdobramento} = ? AND "
                                             "{fonte} = ? LIMIT 1")),
                          {notaEmpenho.trimmed(), idUnidade.toLongLong(), idSubfuncao.toLongLong(),
                           idProjeto.toLongLong(), idCategoria.toLongLong(), idGrupo.toLongLong(),
                           idModalidade.toLongLong(), idElemento.toLongLong(),
                           idDesdobramento.toLongLong(), idFonte.toLongLong()});
            // The query selects a constant, so a null result can only mean that no row matched.
            if (!duplicado.isNull())
                return QStringLiteral(" Um empenho com mesma Nota de Empenho, Classificação "
                                      "Institucional, Funcional e Programática já foi lançado;");
        }
        return QString();
    } catch (const std::exception& e) {
        // An Erro carries its own description; for other exceptions the text of what() is decoded
        // from the local 8-bit encoding.
        const auto* erro = dynamic_cast<const Erro*>(&e);
        return QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Empenho: %1")
            .arg(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()));
    }
}

// Checks a commitment whose classification is already given as ids, and goes through all the tests
// so that the user sees every fault at once. The classification ids are tested for presence, and
// the subfunction for being numeric as well; none is looked up. The database is needed only for
// the two persons.
FaltasRegistro ValidaEmpenhosAnexo14(const Banco& b, const QString& notaEmpenho,
                                     const QString& processoDespesa, const QString& idTipoEmpenho,
                                     const QString& idFonte, const QString& idCredor,
                                     const QString& idOrdenador, const QString&,
                                     const QString& dataEmpenho, const QString& valorEmpenho,
                                     const QString& idCategoria, const QString& idGrupo,
                                     const QString& idModalidade, const QString& idElemento,
                                     const QString& idDesdobramento, const QString& idSubfuncao,
                                     const QString& reciboLicitacao,
                                     const QString& bimestreReferencia, const FalhaAnexo14& falha)
{
    // The lambda captures by reference, which holds because executaCritica runs it before
    // returning and does not keep it.
    return executaCritica(
        QStringLiteral("Erro Ao Tentar validar dados do Anexo 14 - Empenhos"), falha,
        [&](QString& m) {
            testaPeriodo(m, bimestreReferencia);
            if (vazio(notaEmpenho))
                m += QStringLiteral("*Número do Empenho não informado ou inválido");
            if (vazio(processoDespesa))
                m += QStringLiteral("*Número do Processo não informado ou inválido");
            if (vazio(idTipoEmpenho))
                m += QStringLiteral("*Tipo do Empenho não informado ou inválido");
            if (vazio(idCategoria))
                m += QStringLiteral("*Categoria Econômica não informada ou inválida");
            if (vazio(idGrupo))
                m += QStringLiteral("*Grupo da Natureza da Despesa não informado ou inválido");
            if (vazio(idModalidade))
                m += QStringLiteral("*Modalidade de Aplicação não informada ou inválida");
            if (vazio(idElemento))
                m += QStringLiteral("*Elemento de Despesa não informado ou inválido");
            if (vazio(idDesdobramento))
                m += QStringLiteral("*Desdobramento de Despesa não informado ou inválido");
            if (vazio(idFonte))
                m += QStringLiteral("*Fonte dos Recursos não informada ou inválida");
            // The person is looked up only when there is an id, so a blank one gives a single item
            // and no query.
            if (vazio(idCredor))
                m += QStringLiteral("*Nome do Credor não informado ou inválido.");
            else
                testaCredor(b, m, idCredor);
            if (vazio(idOrdenador))
                m += QStringLiteral("*Nome do Ordenador não informado ou inválido.");
            else
                testaResponsavel(b, m, idOrdenador);
            // The length is tested before ValidaDataExercicio, so a shortened date is refused
            // whatever that function would accept. The other checks have no such length test.
            if (vazio(dataEmpenho) || dataEmpenho.trimmed().size() < 10 ||
                !ValidaDataExercicio(dataEmpenho))
                m += QStringLiteral("*Data do Empenho não informada, inválida ou incompleta. '") +
                     dataEmpenho + QLatin1Char('\'');
            if (vazio(valorEmpenho) || !EhNumerico(valorEmpenho))
                m += QStringLiteral("*Valor do Empenho não informado ou inválido. '") +
                     valorEmpenho + QLatin1Char('\'');
            if (vazio(idSubfuncao) || !EhNumerico(idSubfuncao))
                m += QStringLiteral("*Classificacao de SubFunção não informada ou inválida. '") +
                     idSubfuncao + QLatin1Char('\'');
            // The receipt is optional: blank adds nothing. When given it must be a number and then
            // fit the limit, in that order, because the limit can only be asked of a value that
            // was read.
            if (!vazio(reciboLicitacao)) {
                const auto recibo = LeNumero(reciboLicitacao);
                if (!recibo)
                    m +=
                        QStringLiteral("*Recibo Anexo 38 com formato inválido (Não Numérico) . '") +
                        reciboLicitacao + QLatin1Char('\'');
                else if (!ValidaLimiteLong(*recibo))
                    m += QStringLiteral(
                             "*Recibo Anexo 38 com formato inválido (valor maior do que o "
                             "permitido) . '") +
                         reciboLicitacao + QLatin1Char('\'');
            }
        });
}

// Checks a liquidation. The fiscal document is tested only when the commitment exists and its
// procedure type demands delivery; the tests from the payment process onward run in every case,
// unless a failure ends the check.
FaltasRegistro ValidaLiquidacoesAnexo14(
    const Banco& b, const QString& idEmpenho, const QString& idTipoDocumentoFiscal,
    const QString& processoPagamento, const QString& numeroDocumentoFiscal,
    const QString& serieDocumentoFiscal, const QString& dataEmissaoDocumentoFiscal,
    const QString& chave, const QString& valorFaturado, const QString& numeroDocumentoLiquidacao,
    const QString& dataLiquidacao, const QString& valorLiquidacao, const QString& idCredor,
    const QString& idResponsavel, const QString& bimestreReferencia, const FalhaAnexo14& falha)
{
    return executaCritica(
        QStringLiteral("Erro Ao tentar validar dados do Anexo 14 - Liquidacao"), falha,
        [&](QString& m) {
            testaPeriodo(m, bimestreReferencia);
            if (vazio(idEmpenho)) {
                m += QStringLiteral("*Sem empenho relacionado.") + CR;
            } else {
                // Three outcomes: no value when the commitment was not found, a null variant when
                // it has no procedure type, and otherwise the type. The null case adds no item and
                // skips the fiscal document, so the two kinds of absence must not be merged.
                const std::optional<QVariant> procedimento =
                    LeituraAnexo14::TipoProcedimentoEmpenho(b, idEmpenho);
                if (!procedimento) {
                    m += QStringLiteral("* empenho não encontrado.");
                    m += QStringLiteral("*Liquidacao não relacionado.") + CR;
                } else if (!procedimento->isNull() &&
                           LeituraAnexo14::ExigeEntrega(b, procedimento->toString())) {
                    if (vazio(idTipoDocumentoFiscal))
                        m += QStringLiteral("*Tipo documento fiscal.") + CR;
                    else if (!LeituraAnexo14::Existe(b, Descricao14::TabelaTipoDocumentoFiscal(),
                                                     IdTipoDocumentoFiscal(),
                                                     idTipoDocumentoFiscal))
                        m += QStringLiteral("* Tipo Documento Fiscal não encontrado.");
                    if (vazio(numeroDocumentoFiscal))
                        m += QStringLiteral("*Número do Documento Fiscal.") + CR;
                    if (vazio(dataEmissaoDocumentoFiscal))
                        m += QStringLiteral("*Data de Emissao do Documento Fiscal.") + CR;
                    // Asked again because a blank type has already given its item above, and
                    // leInteiro would throw on it and cut the check short.
                    if (!vazio(idTipoDocumentoFiscal)) {
                        // Electronic documents: the series and the access key are required.
                        static const qint64 eletronicos[] = {1, 2, 4, 5, 25, 30, 31, 34};
                        // A type that is not a number throws here: the items found so far are
                        // kept, but the remaining tests of the row are skipped.
                        const qint64 tipo = leInteiro(idTipoDocumentoFiscal);
                        // Both conditions are needed because of the dropped fraction: 1.5 is read
                        // as 1 and found in the list, then turned away by ehInteiro.
                        if (std::find(std::begin(eletronicos), std::end(eletronicos), tipo) !=
                                std::end(eletronicos) &&
                            ehInteiro(idTipoDocumentoFiscal, tipo)) {
                            if (vazio(serieDocumentoFiscal))
                                m += QStringLiteral("*Série do Número do Documento Fiscal.") + CR;
                            if (vazio(chave)) m += QStringLiteral("*DENFOP.") + CR;
                        }
                    }
                }
            }
            if (vazio(processoPagamento))
                m += QStringLiteral("*Número do Processo de Pagamento.") + CR;
            // The invoiced value need only be present, while the value of the liquidation below
            // must also be numeric.
            if (vazio(valorFaturado)) m += QStringLiteral("*Valor Faturado.") + CR;
            if (vazio(numeroDocumentoLiquidacao))
                m += QStringLiteral("*Número do Documento da Liquidação.") + CR;
            if (vazio(dataLiquidacao) || !ValidaDataExercicio(dataLiquidacao))
                m += QStringLiteral("*Data da Liquidação.") + CR;
            if (vazio(valorLiquidacao) || !EhNumerico(valorLiquidacao))
                m += QStringLiteral("*Valor da Liquidacao.") + CR;
            if (vazio(idCredor))
                m += QStringLiteral("*Pessoa Credor.") + CR;
            else
                testaCredor(b, m, idCredor);
            if (vazio(idResponsavel))
                m += QStringLiteral("*Pessoa Responsável.") + CR;
            else
                testaResponsavel(b, m, idResponsavel);
        });
}

// Checks a payment. Whether a bank account is required depends on idRetencao, where 37 marks the
// principal payment. Tests that add items belong before the heading at the end, since that heading
// is put in front of a list that already has text and would otherwise make a valid row look
// faulty.
FaltasRegistro ValidaPagamentosAnexo14(const Banco& b, const QString& idLiquidacao,
                                       const QString& idContaBancaria, const QString& tipoDocumento,
                                       const QString& numeroDocumento, const QString& dataDocumento,
                                       const QString& idCredor, const QString& valorPagamento,
                                       const QString& idRetencao, const QString& bimestreReferencia,
                                       const FalhaAnexo14& falha)
{
    return executaCritica(
        QStringLiteral("Erro Ao tentar validar dados do Anexo 14 - Pagamentos"), falha,
        [&](QString& m) {
            if (vazio(idLiquidacao))
                m += QStringLiteral("* Sem liquidação relacionada.");
            else if (!LeituraAnexo14::Existe(b, Descricao14::Nivel::Liquidacao, idLiquidacao))
                m += QStringLiteral("* liquidação não encontrada.");
            testaPeriodo(m, bimestreReferencia);

            // A lambda, so the account is queried only in the branches that reach it. Table and
            // column names come from the description of Annex 26.
            const auto contaExiste = [&] {
                const TabelaAnexo& conta = Descricao26::Conta();
                return LeituraAnexo14::Existe(b, conta.nome, conta.campo(), idContaBancaria);
            };
            // leInteiro stands first on purpose of order: text that is not a number throws there
            // instead of passing for a retention. A value such as 37.5 reads as 37, but ehInteiro
            // refuses it, so it follows the retention branch. There an account of 0 counts as none
            // given, whereas the principal payment has its 0 looked up like any other id.
            if (vazio(idRetencao)) {
                m += QStringLiteral("*Nenhuma retenção selecionada.");
            } else if (leInteiro(idRetencao) != 37 || !ehInteiro(idRetencao, 37)) {
                // Retentions need no account; one given must exist.
                if (!vazio(idContaBancaria) && idContaBancaria.trimmed() != QLatin1String("0") &&
                    !contaExiste())
                    m += QStringLiteral("* Conta Corrente não encontrada.");
            } else {
                // The principal payment leaves through an account of Annex 26.
                if (vazio(idContaBancaria))
                    m += QStringLiteral("* Conta Corrente.");
                else if (!contaExiste())
                    m += QStringLiteral("* Conta Corrente não encontrada.");
            }

            if (vazio(tipoDocumento)) {
                m += QStringLiteral(" * Tipo do documento de pagamento.");
            } else {
                // ehInteiro does not throw, so an unreadable type becomes an ordinary item and the
                // tests below still run.
                const bool tipoValido =
                    ehInteiro(tipoDocumento, 1) || ehInteiro(tipoDocumento, 2) ||
                    ehInteiro(tipoDocumento, 3) || ehInteiro(tipoDocumento, 999);
                if (!tipoValido) m += QStringLiteral("* Tipo Documento Pagamento inválido.");
            }
            if (vazio(numeroDocumento)) m += QStringLiteral(" * Número do documento de pagamento.");
            if (vazio(dataDocumento) || !ValidaDataExercicio(dataDocumento))
                m += QStringLiteral(" * Data do documento de pagamento.");
            if (vazio(idCredor))
                m += QStringLiteral(" * Pessoa Credor.");
            else
                testaCredor(b, m, idCredor);
            // Only presence is tested; unlike the values in the cancellation checks, it need not
            // be numeric here.
            if (vazio(valorPagamento)) m += QStringLiteral(" * Valor Pagamento.");
            // Which payment it is heads the list (not after a failure: the items stay bare).
            if (!m.isEmpty())
                m = QStringLiteral("Doc. Pagamento: ") % numeroDocumento % QStringLiteral(" de ") %
                    dataDocumento % QStringLiteral(" do Movimento ") % bimestreReferencia %
                    QLatin1Char(' ') % m;
        });
}

// Checks the cancellation of a commitment: the commitment must exist, and note, value, reason and
// date must be given. The value is not compared with that of the commitment.
FaltasRegistro ValidaAnulacoesEmpenhoAnexo14(const Banco& b, const QString& idEmpenho,
                                             const QString& notaAnulacao,
                                             const QString& valorAnulado, const QString& motivo,
                                             const QString& dataAnulacao,
                                             const QString& bimestreReferencia,
                                             const FalhaAnexo14& falha)
{
    return executaCritica(
        QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Anulações de Empenhos"), falha,
        [&](QString& m) {
            // A blank id is reported without a query, and the two cases have different messages:
            // no link at all, or a link to a record that is not there.
            if (vazio(idEmpenho))
                m += QStringLiteral("*Sem Empenho Relacionado.") + CR;
            else if (!LeituraAnexo14::Existe(b, Descricao14::Nivel::Empenho, idEmpenho))
                m += QStringLiteral("* Empenho não encontrado.");
            testaPeriodo(m, bimestreReferencia);
            if (vazio(notaAnulacao)) m += QStringLiteral("*Nota Anulacao do Empenho.") + CR;
            if (vazio(valorAnulado) || !EhNumerico(valorAnulado))
                m += QStringLiteral("*Valor da Anulação do Empenho.") + CR;
            if (vazio(motivo)) m += QStringLiteral("*Motivo Anulação do Empenho.") + CR;
            if (vazio(dataAnulacao) || !ValidaDataExercicio(dataAnulacao))
                m += QStringLiteral("*Data de Anulação do Empenho.") + CR;
        });
}

// Same pattern as for commitments, with the parent looked up at the liquidation level.
FaltasRegistro ValidaAnulacoesLiquidacaoAnexo14(const Banco& b, const QString& idLiquidacao,
                                                const QString& notaAnulacao,
                                                const QString& valorAnulado, const QString& motivo,
                                                const QString& dataAnulacao,
                                                const QString& bimestreReferencia,
                                                const FalhaAnexo14& falha)
{
    return executaCritica(
        QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Anulações de Liquidações"),
        falha, [&](QString& m) {
            if (vazio(idLiquidacao))
                m += QStringLiteral("*Sem Liquidação relacionada.") + CR;
            else if (!LeituraAnexo14::Existe(b, Descricao14::Nivel::Liquidacao, idLiquidacao))
                m += QStringLiteral("* Liquidação não encontrada.");
            testaPeriodo(m, bimestreReferencia);
            if (vazio(notaAnulacao)) m += QStringLiteral("*Nota da Anulação de Liquidação.") + CR;
            if (vazio(valorAnulado) || !EhNumerico(valorAnulado))
                m += QStringLiteral("*Valor Anulado de Liquidação.") + CR;
            // This item and the next carry no line ending, so when both fail they appear joined on
            // one line.
            if (vazio(dataAnulacao) || !ValidaDataExercicio(dataAnulacao))
                m += QStringLiteral("*Data de Anulação de Liquidação");
            if (vazio(motivo)) m += QStringLiteral("*Motivo de Anulação de Liquidação");
        });
}

// Here the date comes before the reason, the reverse of the other two cancellation checks. Both
// are plain strings, so the compiler will not notice swapped arguments: the reason would then be
// tested as a date.
FaltasRegistro ValidaAnulacoesPagamentoAnexo14(const Banco& b, const QString& idPagamento,
                                               const QString& notaAnulacao,
                                               const QString& valorAnulado,
                                               const QString& dataAnulacao, const QString& motivo,
                                               const QString& bimestreReferencia,
                                               const FalhaAnexo14& falha)
{
    return executaCritica(
        QStringLiteral("Erro ao tentar validar dados do Anexo 14 - Anulações de Pagamentos"), falha,
        [&](QString& m) {
            if (vazio(idPagamento))
                m += QStringLiteral("*Sem Pagamento relacionado.") + CR;
            else if (!LeituraAnexo14::Existe(b, Descricao14::Nivel::Pagamento, idPagamento))
                m += QStringLiteral("* Pagamento não encontrado.");
            testaPeriodo(m, bimestreReferencia);
            if (vazio(notaAnulacao)) m += QStringLiteral("*Nota da Anulação de Pagamento.") + CR;
            if (vazio(valorAnulado) || !EhNumerico(valorAnulado))
                m += QStringLiteral("*Valor Anulado de Pagamento.") + CR;
            if (vazio(dataAnulacao) || !ValidaDataExercicio(dataAnulacao))
                m += QStringLiteral("*Data de Anulação de Pagamento");
            if (vazio(motivo)) m += QStringLiteral("*Motivo de Anulação de Pagamento");
        });
}

// Tells whether a procedure type requires delivery of the bidding documents. An unknown type
// answers false, while a type whose flag is null throws. There is no handler here, so the caller
// must be ready for the exception.
bool ExigeEntregaLicitacao(const Banco& b, const QString& idTipoProcedimento)
{
    const QVariant id = ParametroInteiro(idTipoProcedimento);
    const Consulta c = b.consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT {entregaLicitacao} FROM "
                                         "{tipoProcedimento} WHERE {idTipoProcedimento} = ?")),
        {id});
    // Has to come before the column is read: without a row there is no value to ask for.
    if (c.eof()) return false;
    if (c.valor(0).isNull()) throw Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
    // Any non-zero flag counts as yes, not just 1.
    return c.inteiro(0) != 0;
}
