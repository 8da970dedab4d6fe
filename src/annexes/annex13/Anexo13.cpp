/*
 * Joins the contract and amendment registers to their table descriptions: it defines them for the
 * window, checks typed rows, looks up labels and writes imported rows. The window's definitions
 * and the import share one writer per table, contratos() and aditivos(), so both follow the same
 * pairing of columns and fields. The checks return the first refusal as text and an empty string
 * when the row may go on; the import functions do not call them.
 */
#include "Anexo13.h"

#include "CriticasAnexo13.h"
#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "shell/Conversoes.h"
#include "store/Pesquisas.h"

namespace Anexo13 {

namespace {

// Gives a value the text form the checks expect: null becomes empty, money goes through
// FormataValor and a date such as 5 March 2024 becomes 05/03/2024. Types are compared exactly, so
// a date with a time falls through to toString.
QString texto(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Moeda>()) return FormataValor(v.value<Moeda>());
    if (v.metaType() == QMetaType::fromType<QDate>())
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// A text of spaces counts as blank, while a number 0 does not, since its text is "0".
bool branco(const QVariant& v)
{
    return texto(v).trimmed().isEmpty();
}

// Declared ahead because the definitions below use them, while their bodies need EscritorContratos
// and EscritorAditivos from further down.
const EscritorRegistro<Contrato>& contratos();
const EscritorRegistro<Aditivo>& aditivos();

// Both registers: the whole year, keyed by the database's counter.
DefinicaoRegistro doAno(const TabelaAnexo& t)
{
    DefinicaoRegistro d;
    d.tabela = t.nome;
    d.colunaPeriodo = t.periodo;
    d.campos = CamposRegistro(t);
    d.colunaNumero = t.campo();
    d.numeroDoBanco = true;
    d.todosPeriodos = true;
    return d;
}

} // namespace

DefinicaoRegistro Contratos()
{
    DefinicaoRegistro d = doAno(Descricao13::Contratos());
    d.ordem = Descricao13::Contratos().coluna(int(Descricao13::Contrato::Processo));
    d.erros = Descricao13::ErrosContratos();
    // Built from d.campos, so doAno has to fill the fields before this step.
    d.escrita = contratos().escritaDoRegistro(d.campos);
    return d;
}

DefinicaoRegistro Aditivos()
{
    DefinicaoRegistro d = doAno(Descricao13::Aditivos());
    // The contract key starts at 0, the value CriticaAditivo treats as no contract chosen.
    d.fixas = {{Descricao13::ColunaContrato(), qint64(0)}};
    d.erros = Descricao13::ErrosAditivos();
    d.escrita = aditivos().escritaDoRegistro(d.campos);
    return d;
}

QString ColunaContrato()
{
    return Descricao13::ColunaContrato();
}

QString CriticaContrato(const Banco& banco, const Contrato& c, bool novo, const FalhaCritica& falha)
{
    // "I" asks for the insertion check. That check takes text, so every value passes through texto
    // first, and the contract id is left empty.
    const QString r =
        ValidaContratoAnexo13(banco, falha, QStringLiteral("I"), texto(c.processo), texto(c.recibo),
                              texto(c.numero), texto(c.valor), texto(c.inicio), texto(c.termino),
                              texto(c.assinatura), texto(c.publicacao), {});
    if (!r.trimmed().isEmpty()) return r;
    // The person is demanded of a new contract only; a stored one without a person can still be
    // changed.
    if (novo && (c.idPessoa.isNull() || c.idPessoa.toLongLong() == 0))
        return QStringLiteral("Pessoa não selecionado.");
    return {};
}

QString CriticaExclusaoContrato(const Banco& banco, qint64 idContrato, const FalhaCritica& falha)
{
    // "E" asks for the deletion check, which gets just the id. An answer made only of blanks
    // becomes empty, but a real message keeps its spacing.
    const QString r = ValidaContratoAnexo13(banco, falha, QStringLiteral("E"), {}, {}, {}, {}, {},
                                            {}, {}, {}, QString::number(idContrato));
    return r.trimmed().isEmpty() ? QString() : r;
}

// The first failing test decides the message, so their order is the order in which the user is
// asked for things. The four dates are not looked at here.
QString CriticaAditivo(qint64 idContrato, const Aditivo& a, const FalhaCritica& falha)
{
    const QString r = ValidaLicitacaoAnexo13(QStringLiteral("I"), falha);
    if (!r.trimmed().isEmpty()) return r;
    if (idContrato <= 0) return QStringLiteral("Selecione um Contrato Administrativo.");
    if (branco(a.termo)) return QStringLiteral("Informe o Número do Aditivo.");
    if (branco(a.objetivo)) return QStringLiteral("Informe o Objetivo.");
    if (branco(a.fundamento))
        return QStringLiteral("O Fundamento Legal deve ser Informado Corretamente.");
    if (branco(a.valor)) return QStringLiteral("Informe o Valor.");
    return {};
}

QString RotuloPessoa(const Banco& banco, qint64 idPessoa)
{
    if (idPessoa <= 0) return {};
    Consulta c = banco.consulta(
        QStringLiteral("SELECT Nome, numeroDocumentoIdentificador FROM Pessoa WHERE idPessoa = ?"),
        {idPessoa});
    if (c.eof()) return {};
    return QStringLiteral("%1 (%2)").arg(c.texto(0), c.texto(1));
}

// " 12-Texto" gives "12", and "7" stays "7", which BaseLegal then turns down as too short.
QString CodigoBaseLegal(const QString& texto)
{
    return texto.trimmed().left(2);
}

QString BaseLegal(const Banco& banco, const QString& texto)
{
    const QString codigo = CodigoBaseLegal(texto);
    if (codigo.size() < 2) return {};
    // Table and column names cannot be bound as parameters, so they go in through Identificador,
    // while the code is bound.
    const QVariant d = banco.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(Identificador(Descricao13::DescricaoBaseLegal()),
                                              Identificador(Descricao13::TabelaBaseLegal()),
                                              Identificador(Descricao13::CodigoBaseLegal())),
                                     {codigo});
    if (d.isNull()) return {};
    return codigo + QLatin1Char('-') + d.toString();
}

QString RotuloContrato(const QString& processo, const QString& numero)
{
    return QStringLiteral("Processo de Despesa : ") + processo + QStringLiteral(" Contrato: ") +
           numero;
}

QString Completa(const QString& texto, int tamanho)
{
    // The length is narrowed to 16 bits, so it must not exceed 32767.
    return CompletaZerosEsquerda(texto, qint16(tamanho));
}

namespace E = EscritaRegistro;

// Pairs each column name with the member that holds its value. Renaming a column in the
// description means changing it here too.
EscritorRegistro<Contrato> EscritorContratos(const TabelaAnexo& tabela)
{
    using C = Contrato;
    return {tabela,
            {E::Campo("NumeroProcessoDespesa", &C::processo),
             E::Campo("NumeroReciboAnexo38", &C::recibo), E::Campo("NumeroContrato", &C::numero),
             E::Campo("ValorContrato", &C::valor), E::Campo("InicioVigencia", &C::inicio),
             E::Campo("TerminoVigencia", &C::termino), E::Campo("DataAssinatura", &C::assinatura),
             E::Campo("DataPublicacao", &C::publicacao),
             E::Campo("Pessoa_idPessoa", &C::idPessoa)}};
}

// The contract's key is not among the fields because it does not come from the typed row; the
// import passes it separately.
EscritorRegistro<Aditivo> EscritorAditivos(const TabelaAnexo& tabela)
{
    using A = Aditivo;
    return {tabela,
            {E::Campo("NumeroTermo", &A::termo), E::Campo("Objetivo", &A::objetivo),
             E::Campo("FundamentoLegal", &A::fundamento), E::Campo("Valor", &A::valor),
             E::Campo("InicioVigencia", &A::inicio), E::Campo("TerminoVigencia", &A::termino),
             E::Campo("DataAssinatura", &A::assinatura),
             E::Campo("DataPublicacao", &A::publicacao)}};
}

namespace {

const EscritorRegistro<Contrato>& contratos()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const EscritorRegistro<Contrato> e = EscritorContratos(Descricao13::Contratos());
    return e;
}

const EscritorRegistro<Aditivo>& aditivos()
{
    static const EscritorRegistro<Aditivo> e = EscritorAditivos(Descricao13::Aditivos());
    return e;
}

} // namespace

void GravaContratoImportado(ChavesDaExecucao& execucao, const Contrato& c)
{
    // Number and process together identify a contract: the same number under another process is a
    // different row.
    contratos().grava(
        execucao, {QStringLiteral("NumeroContrato"), QStringLiteral("NumeroProcessoDespesa")}, c);
}

void GravaAditivoImportado(ChavesDaExecucao& execucao, const QVariant& idContrato, const Aditivo& a)
{
    // The term is matched within its contract, so term 1 of two contracts makes two rows.
    aditivos().grava(execucao, {QStringLiteral("NumeroTermo")}, a,
                     {{Descricao13::ColunaContrato(), idContrato}});
}

} // namespace Anexo13
