/*
 * Supplies the data rules behind the Annex 27 registers and payroll: grid definitions with their
 * SQL lookups, the copy between periods, existence checks, filters and the checks of a typed row.
 * It keeps no state beyond the constant register descriptions; callers pass in the database, the
 * period and the values. Some grid cells show "code-description" while the payroll stores the bare
 * code, so FolhaParaGravar cuts a row down before it is stored, and FolhaParaMostrar formats the
 * CPF for display. The Filtro functions return SQL conditions that ExisteNoFiltro can run.
 */
#include "Anexo27.h"

#include "DescricaoAnexo27.h"
#include "shell/Documentos.h"

#include <QStringList>

namespace N = Anexo27::Nomes;

namespace Anexo27 {

namespace {

// "code-description" of a code column, from a code table (of the row's period
// when the table keeps periods); null when the code or the description is missing.
QString Juncao(const QString& coluna, const QString& tabela, const QString& tabelaLinha,
               bool porPeriodo)
{
    // Inside the subquery the column is qualified with the row's own table, so it refers to the
    // outer row and not to T.
    QString sql =
        QStringLiteral("%1 || '-' || (SELECT T.Descricao FROM %2 T WHERE T.Codigo = %3.%1")
            .arg(coluna, tabela, tabelaLinha);
    // The same code may exist in several periods; without this condition LIMIT 1 could pick the
    // description of another one.
    if (porPeriodo)
        sql += QStringLiteral(" AND T.BimReferencia = %1.BimReferencia").arg(tabelaLinha);
    return sql + QStringLiteral(" LIMIT 1)");
}

// Builds a lookup of one field in the row's own period. The key follows from the field asked for:
// Nome is found by CPF, anything else by Codigo. With CodCargo, the Cargo table and Descricao it
// compares T.Codigo with the row's CodCargo.
QString Descricao(const QString& coluna, const QString& tabela, const QString& tabelaLinha,
                  const QString& campo)
{
    return QStringLiteral("(SELECT T.%4 FROM %2 T WHERE T.%5 = %3.%1 AND T.BimReferencia = "
                          "%3.BimReferencia LIMIT 1)")
        .arg(coluna, tabela, tabelaLinha, campo, campo == N::Nome ? N::CPF : N::Codigo);
}

// With n = 4, " 0012-Professor" gives "0012"; the trim must come first or the blank would count as
// a character.
QString Primeiros(const QVariant& v, int n)
{
    return v.toString().trimmed().left(n);
}

} // namespace

// The local static is built on the first call and lives until the program ends, so references and
// pointers to it may be kept. The initializer is positional and must follow the member order of
// Cadastro.
const Cadastro& Cargos()
{
    static const Cadastro c{QStringLiteral("frmAnexo27Cargo"),
                            QStringLiteral("Anexo 27 - FUNDEB - Cargo"),
                            N::Cargo,
                            10,
                            60,
                            6900,
                            0,
                            true};
    return c;
}

const Cadastro& Lotacoes()
{
    static const Cadastro c{QStringLiteral("frmAnexo27Lotacao"),
                            QStringLiteral("Anexo 27  - FUNDEB - Lotação"),
                            N::Lotacao,
                            10,
                            60,
                            9900,
                            0,
                            false};
    return c;
}

const Cadastro& NiveisFuncionais()
{
    static const Cadastro c{QStringLiteral("frmAnexo27NivelFuncional"),
                            QStringLiteral("Anexo 27 - FUNDEB - Nível Funcional"),
                            N::NivelFuncional,
                            6,
                            40,
                            9900,
                            4,
                            false};
    return c;
}

// The pointers lead to the function statics above, so the caller must not delete them.
QList<const Cadastro*> Cadastros()
{
    return {&Cargos(), &Lotacoes(), &NiveisFuncionais()};
}

DefinicaoRegistro Definicao(const Cadastro& cadastro)
{
    DefinicaoRegistro d;
    d.tabela = cadastro.tabela;
    d.colunaNumero.clear();
    // The key is the field at position 0 of campos, the code, so that field has to stay first.
    d.camposChave = {0};
    d.ordem = N::Codigo;
    d.campos = {{N::Codigo, TipoValor::Texto}, {N::Descricao, TipoValor::Texto}};
    // Only a register flagged tipoCargo gets the third field, and its lookup table is read without
    // a period condition.
    if (cadastro.tipoCargo)
        d.campos << CampoRegistro{N::CodTipoCargo, TipoValor::Texto,
                                  Juncao(N::CodTipoCargo, N::TipoCargo, cadastro.tabela, false)};
    return d;
}

// Pads with zeros on the left and cuts from the right: with zeros = 4, "12" becomes "000012" and
// then "0012". A register with zeros at 0 keeps the trimmed text as typed.
QString CodigoGravado(const Cadastro& cadastro, const QString& digitado)
{
    const QString t = digitado.trimmed();
    if (cadastro.zeros <= 0) return t;
    return (QString(cadastro.zeros, QLatin1Char('0')) + t).right(cadastro.zeros);
}

// SELECT 1 cannot yield a null of its own, so a null scalar means that no row matched. The code is
// trimmed but not padded, so a padded register needs the result of CodigoGravado here.
bool CodigoExiste(const Banco& banco, const Cadastro& cadastro, const QString& bim,
                  const QString& codigo)
{
    return !banco
                .escalar(QStringLiteral(
                             "SELECT 1 FROM %1 WHERE BimReferencia = ? AND Codigo = ? LIMIT 1")
                             .arg(Identificador(cadastro.tabela)),
                         {bim, codigo.trimmed()})
                .isNull();
}

// Looks up by the first two characters, so both "01" and "01-" followed by any description find
// code 01, and the answer carries the table's own description. It is empty when the code is
// unknown.
QString TipoCargo(const Banco& banco, const QString& texto)
{
    return banco
        .escalar(QStringLiteral("SELECT Codigo || '-' || Descricao FROM %1 WHERE Codigo = ?")
                     .arg(N::TipoCargo),
                 {texto.left(2)})
        .toString();
}

// MAX over no rows is null, which becomes an empty string: that is the answer when no earlier
// period exists. The stored period values must sort in order of time for this to hold.
QString PeriodoAnterior(const Banco& banco, const QString& tabela, const QString& bim)
{
    return banco
        .escalar(QStringLiteral("SELECT MAX(BimReferencia) FROM %1 WHERE BimReferencia < ?")
                     .arg(Identificador(tabela)),
                 {bim})
        .toString();
}

// Copies the rows of origem into bim and answers how many were inserted. origem must differ from
// bim when substitui is set, since the delete would otherwise remove the rows to be copied.
int CopiaPeriodo(const Banco& banco, const QString& tabela, const QString& bim,
                 const QString& origem, bool substitui)
{
    const QString t = Identificador(tabela);
    QStringList colunas;
    // The column list comes from the database, so a column added to the table is copied without a
    // change here. The period and the payroll id are left out because the insert supplies new
    // values for them.
    for (const QString& c : banco.colunas(tabela))
        if (c.compare(N::Periodo, Qt::CaseInsensitive) != 0 &&
            c.compare(N::IdAnexo27, Qt::CaseInsensitive) != 0)
            colunas << Identificador(c);
    // The payroll needs fresh ids: if the largest in the table is 250, source rows 11, 14 and 15
    // become 251, 252 and 253.
    const bool folha = tabela.compare(N::Movimento, Qt::CaseInsensitive) == 0;
    const QString lista = colunas.join(QStringLiteral(", "));
    Transacao tr(banco);
    // The delete runs before the insert inside the same transaction, so the new rows do not meet
    // the old ones and the payroll's largest id is taken from what remains.
    if (substitui)
        banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(t), {bim});
    qint64 n = 0;
    if (folha) {
        // One statement numbers the copied rows in the source's order, so the
        // ids are consecutive from the largest of the whole table.
        n = banco.executa(
            QStringLiteral(
                "INSERT INTO %1 (idAnexo27, BimReferencia, %2) "
                "SELECT (SELECT COALESCE(MAX(idAnexo27), 0) FROM %1) + "
                "ROW_NUMBER() OVER (ORDER BY idAnexo27), ?, %2 FROM %1 WHERE BimReferencia = ? "
                "ORDER BY idAnexo27")
                .arg(t, lista),
            {bim, origem});
    } else {
        // The first placeholder is the new period written into each row and the second the period
        // read from; swapping them would copy the wrong way.
        n = banco.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, %2) SELECT ?, %2 FROM %1 "
                                         "WHERE BimReferencia = ?")
                              .arg(t, lista),
                          {bim, origem});
    }
    tr.confirma();
    return int(n);
}

// Empty text answers false, so callers that accept an empty value test for it separately.
bool SoDigitos(const QString& t)
{
    for (QChar ch : t)
        if (!ch.isDigit()) return false;
    return !t.isEmpty();
}

// Empty text and plain digits pass through untouched; only text holding some other character, such
// as a typed mask, goes to FormataCPFCNPJ.
QString CpfDaCelula(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || SoDigitos(t) ? t : FormataCPFCNPJ(t, false);
}

DefinicaoRegistro DefinicaoPessoal()
{
    DefinicaoRegistro d;
    d.tabela = N::Pessoal;
    d.colunaNumero.clear();
    // Position 0 is the CPF; the ID column is ordinary data and not the key.
    d.camposChave = {0};
    d.ordem = N::Nome;
    d.campos = {{N::CPF, TipoValor::Texto},
                {N::Nome, TipoValor::Texto},
                {N::ID, TipoValor::Texto},
                {N::TituloEleitor, TipoValor::Texto},
                {N::DataNascimento, TipoValor::Data},
                {N::Sexo, TipoValor::Texto},
                {N::CodGrauInstrucao, TipoValor::Texto,
                 Juncao(N::CodGrauInstrucao, N::GrauInstrucao, N::Pessoal, false)}};
    return d;
}

// The CPF is compared exactly as given, so it has to come in the form the table stores.
bool CPFCadastrado(const Banco& banco, const QString& bim, const QString& cpf)
{
    return !banco
                .escalar((QStringLiteral("SELECT 1 FROM ") + N::Pessoal +
                          QStringLiteral(" WHERE BimReferencia = ? AND CPF = ? LIMIT 1")),
                         {bim, cpf})
                .isNull();
}

// Payroll rows find their person by CPF and period, so a true answer means that rows of this
// period depend on this person for their name.
bool PessoaNaFolha(const Banco& banco, const QString& bim, const QString& cpf)
{
    return !banco
                .escalar((QStringLiteral("SELECT 1 FROM ") + N::Movimento +
                          QStringLiteral(" WHERE BimReferencia = ? AND cpf = ? LIMIT 1")),
                         {bim, cpf})
                .isNull();
}

// The condition holds an OR without outer parentheses; ExisteNoFiltro adds them, and any other
// user must too, or the OR would escape the period condition.
QString FiltroSexoNaoInformado()
{
    return QStringLiteral("Sexo IS NULL OR TRIM(Sexo) = ''");
}

// filtro becomes part of the statement's text, so it takes a complete SQL condition such as the
// one from FiltroSexoNaoInformado, not a value.
bool ExisteNoFiltro(const Banco& banco, const QString& tabela, const QString& bim,
                    const QString& filtro)
{
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? AND (%2) LIMIT 1")
                             .arg(Identificador(tabela), filtro),
                         {bim})
                .isNull();
}

// Answers the first problem found, or an empty string when the person may be stored.
QString CriticaPessoa(const QString& cpf, const QString& nome)
{
    if (cpf.trimmed().isEmpty()) return QStringLiteral("Informe o CPF.");
    if (nome.trimmed().isEmpty()) return QStringLiteral("Informe o Nome.");
    return {};
}

DefinicaoRegistro DefinicaoFolha()
{
    const QString m = N::Movimento;
    DefinicaoRegistro d;
    d.tabela = m;
    // Payroll rows are numbered by a column of the table itself, unlike the registers, which clear
    // colunaNumero.
    d.colunaNumero = N::IdAnexo27;
    d.numeroDaTabela = true;
    const auto texto = [](const QString& c) { return CampoRegistro{c, TipoValor::Texto}; };
    const auto data = [](const QString& c) { return CampoRegistro{c, TipoValor::Data}; };
    const auto valor = [](const QString& c) { return CampoRegistro{c, TipoValor::Valor}; };
    // FolhaParaGravar and FolhaParaMostrar reach cells by CampoFolha position, so a change of
    // order here must be matched there. Descricao appears twice, for the post and for the
    // workplace, so the name alone does not identify a field.
    d.campos = {
        texto(N::Matricula),
        texto(N::Cpf),
        {N::Nome, TipoValor::Texto, Descricao(N::Cpf, N::Pessoal, m, N::Nome), true},
        texto(N::Vinculo),
        data(N::DataAdmissao),
        data(N::DataAfastamento),
        texto(N::CodCargo),
        {N::Descricao, TipoValor::Texto, Descricao(N::CodCargo, N::Cargo, m, N::Descricao), true},
        {N::CodNivelFuncional, TipoValor::Texto,
         Juncao(N::CodNivelFuncional, N::NivelFuncional, m, true)},
        texto(N::CodLotacao),
        {N::Descricao, TipoValor::Texto, Descricao(N::CodLotacao, N::Lotacao, m, N::Descricao),
         true},
        {N::CodFormaIngresso, TipoValor::Texto,
         Juncao(N::CodFormaIngresso, N::FormaIngresso, m, false)},
        {N::CodFormaAfastamento, TipoValor::Texto,
         Juncao(N::CodFormaAfastamento, N::FormaAfastamento, m, false)},
        texto(N::SituacaoFuncional),
        valor(N::VencimentoBase),
        valor(N::TotalOutrasVantagens),
        valor(N::INSS),
        valor(N::IRRF),
        valor(N::TotalOutrosDescontos)};
    return d;
}

// Turns the displayed row into the stored one, in place. Codes are cut by length and not at the
// dash, which relies on four characters for the level and two for the forms.
void FolhaParaGravar(QVector<QVariant>& campos)
{
    const auto i = [](CampoFolha c) { return int(c); };
    // A row too short to reach the last field is left wholly unchanged, so none of the indexes
    // below can run past the end.
    if (campos.size() <= i(CampoFolha::OutrosDescontos)) return;
    campos[i(CampoFolha::Cpf)] = CpfDaCelula(campos[i(CampoFolha::Cpf)].toString());
    campos[i(CampoFolha::NivelFuncional)] = Primeiros(campos[i(CampoFolha::NivelFuncional)], 4);
    campos[i(CampoFolha::FormaIngresso)] = Primeiros(campos[i(CampoFolha::FormaIngresso)], 2);
    campos[i(CampoFolha::FormaAfastamento)] = Primeiros(campos[i(CampoFolha::FormaAfastamento)], 2);
}

void FolhaParaMostrar(QVector<QVariant>& campos)
{
    const int c = int(CampoFolha::Cpf);
    if (c >= campos.size()) return;
    const QString cpf = campos[c].toString();
    // Only a value of exactly 11 digits is formatted; a masked, shorter or longer one is shown as
    // stored.
    if (cpf.size() == 11 && SoDigitos(cpf)) campos[c] = FormataCPFCNPJ(cpf, true);
}

// The three values identify a payroll row within a period. They are compared untrimmed, so the CPF
// must already be in its stored form.
bool ExisteChaveFolha(const Banco& banco, const QString& bim, const QString& matricula,
                      const QString& cpf, const QString& vinculo)
{
    return !banco
                .escalar((QStringLiteral("SELECT 1 FROM ") + N::Movimento +
                          QStringLiteral(" WHERE BimReferencia = ? AND matricula = ? AND cpf = ? "
                                         "AND vinculo = ? LIMIT 1")),
                         {bim, matricula, cpf, vinculo})
                .isNull();
}

// Keeps two cases apart: nullopt when the person is not registered, and a text, possibly empty,
// when the row exists.
std::optional<QString> NomePessoa(const Banco& banco, const QString& bim, const QString& cpf)
{
    Consulta c = banco.consulta((QStringLiteral("SELECT Nome FROM ") + N::Pessoal +
                                 QStringLiteral(" WHERE BimReferencia = ? AND CPF = ? LIMIT 1")),
                                {bim, cpf});
    if (c.eof()) return std::nullopt;
    return c.texto(0);
}

std::optional<QString> DescricaoCodigo(const Banco& banco, const QString& tabela,
                                       const QString& bim, const QString& codigo)
{
    Consulta c = banco.consulta(
        QStringLiteral("SELECT Descricao FROM %1 WHERE BimReferencia = ? AND Codigo = ? LIMIT 1")
            .arg(Identificador(tabela)),
        {bim, codigo});
    if (c.eof()) return std::nullopt;
    return c.texto(0);
}

// The whole "code-description" text must match, so a bare code such as "0012" answers false.
bool NivelExiste(const Banco& banco, const QString& bim, const QString& texto)
{
    return !banco
                .escalar(
                    (QStringLiteral("SELECT 1 FROM ") + N::NivelFuncional +
                     QStringLiteral(
                         " WHERE BimReferencia = ? AND Codigo || '-' || Descricao = ? LIMIT 1")),
                    {bim, texto.trimmed()})
                .isNull();
}

// "02-" followed by any text is looked up as "02" and comes back with the table's description,
// which lets a caller replace what was typed. An unknown code gives nullopt.
std::optional<QString> Forma(const Banco& banco, const QString& tabela, const QString& texto)
{
    Consulta c =
        banco.consulta(QStringLiteral("SELECT Codigo || '-' || Descricao FROM %1 WHERE Codigo = ?")
                           .arg(Identificador(tabela)),
                       {texto.left(2).trimmed()});
    if (c.eof()) return std::nullopt;
    return c.texto(0);
}

// The null test stands apart because NULL NOT IN (...) is null in SQL, so rows with a leaving date
// and no form would otherwise be missed.
QString FiltroFormasAfastamento()
{
    return (QStringLiteral("dataAfastamento IS NOT NULL AND (CodFormaAfastamento IS NULL OR "
                           "CodFormaAfastamento NOT IN (SELECT Codigo FROM ") +
            N::FormaAfastamento + QStringLiteral("))"));
}

// A single null in the subquery would keep NOT IN from ever being true and hide every unknown
// post, hence the IS NOT NULL.
QString FiltroCargosInexistentes()
{
    return (QStringLiteral("CodCargo NOT IN (SELECT Codigo FROM ") + N::Cargo +
            QStringLiteral(" WHERE Codigo IS NOT NULL)"));
}

// Checks in a fixed order and answers only the first message; an empty string means the row
// passed.
QString CriticaFolha(const LinhaFolha& l)
{
    const auto branco = [](const QString& t) { return t.trimmed().isEmpty(); };
    if (branco(l.matricula)) return QStringLiteral("Informe a Matrícula.");
    if (branco(l.cpf)) return QStringLiteral("Informe o CPF.");
    if (branco(l.vinculo)) return QStringLiteral("Informe o Vínculo.");
    if (!l.dataAdmissao.toDate().isValid()) return QStringLiteral("Informe a Data de Admissão.");
    if (branco(l.codCargo)) return QStringLiteral("Informe o Cargo.");
    if (branco(l.nivel)) return QStringLiteral("Informe o Nível Funcional.");
    if (branco(l.codLotacao)) return QStringLiteral("Informe a Lotação.");
    if (branco(l.formaIngresso)) return QStringLiteral("Informe a Forma de Ingresso.");
    if (branco(l.situacao)) return QStringLiteral("Informe Situação Funcional.");
    // Only a missing amount is refused; a base salary of zero passes.
    if (l.vencimentoBase.isNull()) return QStringLiteral("Informe o Vencimento Base.");
    return {};
}

} // namespace Anexo27
