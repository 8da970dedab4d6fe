/*
 * Imports the older personnel layout into the tabPessoal tables, by two separate paths. From a
 * text file, type 1 lines register persons and type 2 lines payroll rows: LayoutDe cuts the line,
 * Critica logs its faults and Grava writes it. From an attached older collection, CopiaColeta
 * copies registers and payroll with SQL alone, putting codes and situation in the same form as the
 * file path does. Both write payroll into the open period that was fixed when the importer was
 * made. The payroll key is period, CPF, Matricula and Vinculo, and its order is shared by several
 * statements.
 */
#include "ImportacaoPessoalAnterior.h"

#include "platform/Banco.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

namespace {

CampoLayout C(const char* nome, int inicio, int tamanho)
{
    return {QString::fromLatin1(nome), inicio, tamanho};
}

Layout LayoutDe(QChar tipo)
{
    static const Layout pessoa{C("CPF", 3, 14),
                               C("Nome", 18, 60),
                               C("ID", 78, 15),
                               C("TituloEleitor", 93, 15),
                               C("DataNascimento", 108, 10),
                               C("Sexo", 118, 1),
                               C("Grau", 119, 2)};
    // Here the post code has six columns and the level and place codes four, the widths
    // CopiaColeta pads its codes to. The leave date ends at column 68 and the first amount starts
    // at 70, so column 69 is read by no field.
    static const Layout folha{C("CPF", 3, 14),
                              C("Matricula", 18, 10),
                              C("Vinculo", 28, 2),
                              C("Situacao", 30, 1),
                              C("Cargo", 31, 6),
                              C("Nivel", 37, 4),
                              C("Lotacao", 41, 4),
                              C("Ingresso", 45, 2),
                              C("Admissao", 47, 10),
                              C("Afastamento", 57, 2),
                              C("DataAfastamento", 59, 10),
                              C("Vencimento", 70, 14),
                              C("Desconto", 84, 14),
                              C("Remuneracao", 98, 14)};
    // Critica checks the CPF whatever the type, so even a line that is neither type 1 nor type 2
    // needs this field.
    static const Layout outro{C("CPF", 3, 14)};
    static const Layout folhaComValores =
        ComValores(folha, {QStringLiteral("Vencimento"), QStringLiteral("Desconto"),
                           QStringLiteral("Remuneracao")});
    return tipo == u'1' ? pessoa : tipo == u'2' ? folhaComValores : outro;
}

QVariant Data(const QString& t)
{
    std::optional<QDate> d = DataUsual(t);
    if (!d) d = LeData(t);
    return d && d->isValid() ? QVariant(d->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

// The session's database and open period ("201603"), taken when the importer is made.
struct Execucao
{
    Banco banco;
    QString bim;
};

bool Existe(const Execucao& e, const QString& sql, const QVariantList& p)
{
    return !e.banco.escalar(sql, p).isNull();
}

QVariantList ChaveFolha(const Execucao& e, const CamposLinha& c)
{
    // The order is that of the placeholders in CondicaoFolha and of the columns in Grava's INSERT;
    // change them together. Vinculo is compared as a number, so "01" and "1" are the same key, and
    // text that is no number counts as 0.
    return {e.bim, c.value(QStringLiteral("CPF")), c.value(QStringLiteral("Matricula")),
            c.value(QStringLiteral("Vinculo")).toLongLong()};
}

// Its four placeholders close the statement, so in an UPDATE the key values are bound after those
// of the SET list.
const QString CondicaoFolha =
    QStringLiteral("BimReferencia = ? AND CPF = ? AND Matricula = ? AND Vinculo = ?");

// Every check of the line's type runs; each fault is one log line; the answer is the last fault's
// code.
int Critica(const Execucao& e, const CamposLinha& c, QChar tipo, int numero, LogImportacao& log)
{
    int ultimo = 0;
    // Unlike a return, this lets the checks go on. A type 1 line without name and sex logs 551 and
    // 554 and the answer is 554; code 502 is written as " 502 - " and 501 as "501 - ", each
    // followed by its message.
    const auto falta = [&](int codigo) {
        // The first codes are written bare, the others after one blank.
        const bool semBranco =
            codigo == 500 || codigo == 501 || codigo == 551 || codigo == 552 || codigo == 553;
        log.grava(RotuloPessoalAnterior + QString::number(numero),
                  (semBranco ? QString() : QStringLiteral(" ")) + QString::number(codigo) +
                      QStringLiteral(" - ") + RetornaMensagem(e.banco, codigo));
        ultimo = codigo;
    };
    const auto vazio = [&](const char* campo) {
        return c.value(QString::fromLatin1(campo)).isEmpty();
    };
    // A local copy goes to ValidaCPF; ChaveFolha reads the field again and so uses the file's own
    // text.
    QString cpf = c.value(QStringLiteral("CPF"));
    if (cpf.isEmpty()) falta(500);
    if (!ValidaCPF(cpf)) falta(501);
    if (tipo == u'1') {
        if (vazio("Nome")) falta(551);
        if (vazio("ID")) falta(552);
        if (Data(c.value(QStringLiteral("DataNascimento"))).isNull()) falta(553);
        if (vazio("Sexo")) falta(554);
        if (vazio("Grau")) falta(555);
    } else if (tipo == u'2') {
        if (vazio("Matricula")) falta(502);
        if (vazio("Vinculo")) falta(503);
        // Rows written earlier in the same run count too, so a payroll key repeated in the file is
        // refused at its second line.
        if (Existe(e, QStringLiteral("SELECT 1 FROM tabPessoalMovimento WHERE ") + CondicaoFolha,
                   ChaveFolha(e, c)))
            falta(504);
        const auto semCodigo = [&](const char* tabela, const char* campo) {
            // The code is compared as text and without a period, so leading zeros matter: "0007"
            // does not match "7" in a text column. A blank code is looked up like any other.
            return !Existe(e,
                           QStringLiteral("SELECT 1 FROM %1 WHERE Codigo = ? LIMIT 1")
                               .arg(QLatin1String(tabela)),
                           {c.value(QString::fromLatin1(campo))});
        };
        // The level is tested after the place, so when both are unknown the answer is 506 although
        // 507 was logged before it.
        if (semCodigo("tabPessoalCargo", "Cargo")) falta(505);
        if (semCodigo("tabPessoalLotacao", "Lotacao")) falta(507);
        if (semCodigo("tabPessoalNivelFuncional", "Nivel")) falta(506);
        const QString s = c.value(QStringLiteral("Situacao"));
        if (s.isEmpty()) falta(556);
        if (s != u"1" && s != u"2" && s != u"3") falta(556);
    }
    return ultimo;
}

void Grava(const Execucao& e, const CamposLinha& c, QChar tipo)
{
    const Banco& b = e.banco;
    const auto v = [&c](const char* nome) { return c.value(QString::fromLatin1(nome)); };
    if (tipo == u'1') {
        // A person already registered takes the file's data.
        const QVariantList dados{v("Nome"),
                                 v("ID"),
                                 v("TituloEleitor"),
                                 Data(v("DataNascimento")),
                                 v("Sexo"),
                                 v("Grau").toLongLong(),
                                 v("CPF")};
        // No row changed means that no person has this CPF, and only then is one inserted.
        if (b.executa(QStringLiteral(
                          "UPDATE tabPessoalFuncionarios SET Nome = ?, ID = ?, TituloEleitor = ?, "
                          "DataNascimento = ?, Sexo = ?, Codigo_tabPessoalGrauInstrucao = ? WHERE "
                          "CPF = ?"),
                      dados) == 0)
            b.executa(
                QStringLiteral(
                    "INSERT INTO tabPessoalFuncionarios (Nome, ID, TituloEleitor, DataNascimento, "
                    "Sexo, Codigo_tabPessoalGrauInstrucao, CPF) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                dados);
    } else if (tipo == u'2') {
        const QVariantList chave = ChaveFolha(e, c);
        // Only the key is inserted; the UPDATE below fills the other columns, so a new row and an
        // existing one go through the same statement.
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabPessoalMovimento WHERE ") + CondicaoFolha,
                    chave))
            b.executa(
                QStringLiteral(
                    "INSERT INTO tabPessoalMovimento (BimReferencia, CPF, Matricula, Vinculo) "
                    "VALUES (?, ?, ?, ?)"),
                chave);
        const QString afastamento = v("Afastamento");
        // Eleven values in the order of the SET list, where the total remuneration comes before
        // the discount although the file has them the other way round. The situation is stored one
        // lower, as text: "1", "2", "3" become "0", "1", "2". A blank leave code is stored as 0.
        QVariantList p{Data(v("Admissao")),
                       Data(v("DataAfastamento")),
                       v("Cargo"),
                       v("Nivel"),
                       v("Lotacao"),
                       v("Ingresso").toLongLong(),
                       afastamento.isEmpty() ? 0 : afastamento.toLongLong(),
                       QString::number(v("Situacao").toInt() - 1),
                       ValorImportado(v("Vencimento")).bruto(),
                       ValorImportado(v("Remuneracao")).bruto(),
                       ValorImportado(v("Desconto")).bruto()};
        p << chave;
        b.executa(
            QStringLiteral(
                "UPDATE tabPessoalMovimento SET DataAdmissao = ?, DataAfastamento = ?, "
                "Codigo_tabPessoalCargo = ?, Codigo_tabPessoalNivelFuncional = ?, "
                "Codigo_tabPessoalLotacao = ?, Codigo_tabPessoalFormaIngresso = ?, "
                "Codigo_tabPessoalFormaAfastamento = ?, SituacaoFuncional = ?, VencimentoBase = ?, "
                "RemuneracaoTotal = ?, DescontoTotal = ? WHERE ") +
                CondicaoFolha,
            p);
    }
}

} // namespace

namespace {

// The older collection's personnel (version 2.0) in the older personnel tables: persons,
// posts, places and levels as they are, the payroll of its month 200106 into the open
// period with the codes written as this layout keeps them. A row the body holds
// already is left out.
qint64 CopiaColeta(const QString& bim, const Banco& banco, const QString& apelido)
{
    // A schema name cannot be a bound parameter, so it enters the SQL text through Identificador.
    const QString a = Identificador(apelido);
    qint64 n = 0;
    // The two bound texts feed replace(): an apostrophe in a name becomes an acute accent, so
    // D'Avila is stored as D´Avila. Here and below, the SELECT's aliases repeat the target column
    // names, and ordem is an extra column outside that list.
    n += InsereSemRepetir(
        banco, QStringLiteral("tabPessoalFuncionarios"),
        {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("ID"),
         QStringLiteral("TituloEleitor"), QStringLiteral("DataNascimento"), QStringLiteral("Sexo"),
         QStringLiteral("Codigo_tabPessoalGrauInstrucao")},
        QStringLiteral("SELECT CPF, replace(Nome, ?, ?) AS Nome, id AS ID, TituloEleitor, "
                       "DataNascimento, Sexo, Codigo_tabColetaGrauInstrucao AS "
                       "Codigo_tabPessoalGrauInstrucao, rowid AS ordem FROM %1.tabColetaPessoa")
            .arg(a),
        {QStringLiteral("'"), QStringLiteral("´")});
    n += InsereSemRepetir(banco, QStringLiteral("tabPessoalCargo"),
                          {QStringLiteral("Codigo"), QStringLiteral("Descricao"),
                           QStringLiteral("Codigo_tabPessoalTipoCargo")},
                          QStringLiteral("SELECT codigo AS Codigo, descricao AS Descricao, "
                                         "Codigo_tabColetaTipoCargo AS Codigo_tabPessoalTipoCargo, "
                                         "rowid AS ordem FROM %1.tabColetaCargo")
                              .arg(a));
    // Source and target tables share the suffix: tabColetaLotacao goes to tabPessoalLotacao.
    for (const char* tabela : {"Lotacao", "NivelFuncional"})
        n += InsereSemRepetir(banco, QStringLiteral("tabPessoal") + QLatin1String(tabela),
                              {QStringLiteral("Codigo"), QStringLiteral("Descricao")},
                              QStringLiteral("SELECT codigo AS Codigo, descricao AS Descricao, "
                                             "rowid AS ordem FROM %1.tabColeta%2")
                                  .arg(a, QLatin1String(tabela)));
    // Numeric codes become padded text: post 12 gives '000012', level 7 gives '0007', and a null
    // form of entry or leave gives '00'. The situation is lowered by one, as Grava does. The first
    // bound value is the period written to the rows, the second the month picked from the source.
    // Apply arg() just once: a further call could take the digits of printf's '%02d' for a place
    // marker.
    n += InsereSemRepetir(
        banco, QStringLiteral("tabPessoalMovimento"),
        {QStringLiteral("BimReferencia"), QStringLiteral("Matricula"), QStringLiteral("CPF"),
         QStringLiteral("Vinculo"), QStringLiteral("DataAdmissao"),
         QStringLiteral("DataAfastamento"), QStringLiteral("Codigo_tabPessoalCargo"),
         QStringLiteral("Codigo_tabPessoalNivelFuncional"),
         QStringLiteral("Codigo_tabPessoalLotacao"),
         QStringLiteral("Codigo_tabPessoalFormaIngresso"),
         QStringLiteral("Codigo_tabPessoalFormaAfastamento"), QStringLiteral("SituacaoFuncional"),
         QStringLiteral("VencimentoBase"), QStringLiteral("RemuneracaoTotal"),
         QStringLiteral("DescontoTotal")},
        QStringLiteral(
            "SELECT ? AS BimReferencia, Matricula, CPF, Vinculo, DataAdmissao, DataAfastamento, "
            "printf('%06d', Codigo_tabColetaCargo) AS Codigo_tabPessoalCargo, "
            "printf('%04d', Codigo_tabColetaNivFunc) AS Codigo_tabPessoalNivelFuncional, "
            "printf('%04d', Codigo_tabColetaLotacao) AS Codigo_tabPessoalLotacao, "
            "printf('%02d', coalesce(Codigo_tabColetaFormaIng, 0)) AS "
            "Codigo_tabPessoalFormaIngresso, "
            "printf('%02d', coalesce(Codigo_tabColetaFormaAfast, 0)) AS "
            "Codigo_tabPessoalFormaAfastamento, "
            "CAST(CAST(SituacaoFuncional AS INTEGER) - 1 AS TEXT) AS SituacaoFuncional, "
            "VencimentoBase, RemuneracaoTotal, DescontoTotal, rowid AS ordem "
            "FROM %1.tabColetaMovimentoPessoal WHERE MesReferencia_tabColetaControleMovto = ?")
            .arg(a),
        {bim, QStringLiteral("200106")});
    return n;
}

} // namespace

ImportadorAnexo ImportadorPessoalAnteriorDaSessao(const Sessao& sessao)
{
    // Shared and constant: the callbacks hold it by value, so it outlives this function, and the
    // period cannot change between checking a line and writing it.
    const auto e = std::make_shared<const Execucao>(Execucao{sessao.banco, sessao.chavePeriodo()});
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo XVIII - Despesa com Pessoal");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Pessoal");
    i.tagInicio = 2;
    i.tagFim = 11;
    i.tag = [](const QString&) { return QStringLiteral("PESSOAL"); };
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de pessoal.");
    i.colunaSubstituir = 5;
    // Of the tables written here, only the payroll is tied to a period; persons are updated in
    // place by Grava.
    i.movimento = {QStringLiteral("tabPessoalMovimento"), QStringLiteral("BimReferencia")};
    i.apagadas = {i.movimento};
    i.prefixoLog = QStringLiteral("PE");
    // One log a period ("PE032016.LOG"): the faults of every run of the period gather there.
    i.nomeLog = [e, sessao] {
        return sessao.caminhoPrograma(QStringLiteral("PE") + FormataBimestreTela(e->bim) +
                                      QStringLiteral(".LOG"));
    };
    i.sucessoBancoAnterior =
        QStringLiteral("Importação a partir de banco de dados efetuada com sucesso.");
    i.passaLinha = false;
    i.copiadasBancoAnterior = {
        {QStringLiteral("tabPessoalFuncionarios"), QString()},
        {QStringLiteral("tabPessoalCargo"), QString()},
        {QStringLiteral("tabPessoalLotacao"), QString()},
        {QStringLiteral("tabPessoalNivelFuncional"), QString()},
        {QStringLiteral("tabPessoalMovimento"), QStringLiteral("BimReferencia")}};
    // The five tables CopiaColeta reads; a source table added there belongs in this list too.
    i.tabelasColeta = {QStringLiteral("tabColetaPessoa"), QStringLiteral("tabColetaCargo"),
                       QStringLiteral("tabColetaLotacao"),
                       QStringLiteral("tabColetaNivelFuncional"),
                       QStringLiteral("tabColetaMovimentoPessoal")};
    // Works on the connection it is handed, not on e->banco, because an attached database's alias
    // exists only on the connection that attached it.
    i.copiaColeta = [e](const Banco& banco, const QString& apelido) {
        return CopiaColeta(e->bim, banco, apelido);
    };
    i.layout = LayoutDe;
    i.critica = [e](const CamposLinha& c, QChar tipo, int numero, LogImportacao& log) {
        return Critica(*e, c, tipo, numero, log);
    };
    i.grava = [e](const CamposLinha& c, QChar tipo, ContextoLinha&) { Grava(*e, c, tipo); };
    return i;
}
