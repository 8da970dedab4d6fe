/*
 * Cuts each line of the fixed-width personnel file by its type digit, checks it, and writes the
 * accepted ones through the Annex 27 table writers. The importer's callbacks share one Memoria,
 * which holds the codes and CPFs already found and the next payroll id, so that a long file does
 * not repeat the same lookups. That memory is true for a single run and is emptied through
 * aoIniciar. Line order matters: a payroll row is judged against the registers as they stand at
 * that moment, so new staff, posts, places and levels have to come before the payroll rows that
 * name them.
 */
#include "ImportacaoAnexo27.h"

#include "annexes/annex27/EscritoresAnexo27.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

#include <QHash>
#include <QSet>
#include <memory>

static const Descricao27::Nomes& N = Descricao27::Nome();

namespace {

// The fields' names, one text each, shared by the layouts and the readers (found at once).
namespace F {
// The layouts store a field under these texts and the readers ask for it by the same ones.
// Afastamento is the two-column leave code, DataAfastamento the date of the leave.
const QString Admissao = QStringLiteral("Admissao");
const QString Afastamento = QStringLiteral("Afastamento");
const QString CPF = QStringLiteral("CPF");
const QString Cargo = QStringLiteral("Cargo");
const QString Codigo = QStringLiteral("Codigo");
const QString DataAfastamento = QStringLiteral("DataAfastamento");
const QString Descontos = QStringLiteral("Descontos");
const QString Descricao = QStringLiteral("Descricao");
const QString Grau = QStringLiteral("Grau");
const QString ID = QStringLiteral("ID");
const QString INSS = QStringLiteral("INSS");
const QString IRRF = QStringLiteral("IRRF");
const QString Ingresso = QStringLiteral("Ingresso");
const QString Lotacao = QStringLiteral("Lotacao");
const QString Matricula = QStringLiteral("Matricula");
const QString Nascimento = QStringLiteral("Nascimento");
const QString Nivel = QStringLiteral("Nivel");
const QString Nome = QStringLiteral("Nome");
const QString Sexo = QStringLiteral("Sexo");
const QString Situacao = QStringLiteral("Situacao");
const QString Tipo = QStringLiteral("Tipo");
const QString TituloEleitor = QStringLiteral("TituloEleitor");
const QString Vantagens = QStringLiteral("Vantagens");
const QString Vencimento = QStringLiteral("Vencimento");
const QString Vinculo = QStringLiteral("Vinculo");
} // namespace F

// Columns count from 1: start 72 and length 2 cover columns 72 and 73. With apara false the field
// keeps its blanks, which TipoCargo needs.
CampoLayout C(const QString& nome, int inicio, int tamanho, bool apara = true)
{
    return {nome, inicio, tamanho, apara};
}

Layout MontaLayout(QChar tipo)
{
    // Fields may leave gaps: in types 7 and 8 the CPF ends at column 16 and the next field starts
    // at 18, so column 17 is read by none.
    switch (tipo.unicode()) {
    case u'2':
        return {C(F::Codigo, 2, 10), C(F::Descricao, 12, 60), C(F::Tipo, 72, 2, false)};
    case u'3':
        return {C(F::Codigo, 2, 10), C(F::Descricao, 12, 60)};
    case u'4': {
        Layout l{C(F::Codigo, 2, 4), C(F::Descricao, 6, 40)};
        // Set by position: l[1] is the description only while it stays the second field.
        l[1].trocaApostrofo = true;
        return l;
    }
    case u'7':
        return {C(F::CPF, 3, 14),          C(F::Nome, 18, 60),
                C(F::ID, 78, 15),          C(F::TituloEleitor, 93, 15),
                C(F::Nascimento, 108, 10), C(F::Sexo, 118, 1),
                C(F::Grau, 119, 2)};
    case u'8':
        // Blank amounts of the payroll are zero (ValorImportado).
        return ComValores({C(F::CPF, 3, 14), C(F::Matricula, 18, 10), C(F::Vinculo, 28, 2),
                           C(F::Situacao, 30, 1, false), C(F::Cargo, 31, 10), C(F::Nivel, 41, 4),
                           C(F::Lotacao, 45, 10), C(F::Ingresso, 55, 2), C(F::Admissao, 57, 10),
                           C(F::Afastamento, 67, 2), C(F::DataAfastamento, 69, 10),
                           C(F::Vencimento, 79, 14), C(F::Vantagens, 93, 14), C(F::INSS, 107, 14),
                           C(F::IRRF, 121, 14), C(F::Descontos, 135, 14)},
                          {F::Vencimento, F::Vantagens, F::INSS, F::IRRF, F::Descontos});
    default:
        return {};
    }
}

// Made once: every line of the file asks for its type's layout.
Layout LayoutDe(QChar tipo)
{
    // The place in this array is the index used below, not the type digit: type 7 is layouts[3]. A
    // new type needs its entry here and its case in the same order.
    static const Layout layouts[] = {MontaLayout(u'2'), MontaLayout(u'3'), MontaLayout(u'4'),
                                     MontaLayout(u'7'), MontaLayout(u'8')};
    static const Layout nenhum;
    switch (tipo.unicode()) {
    case u'2':
        return layouts[0];
    case u'3':
        return layouts[1];
    case u'4':
        return layouts[2];
    case u'7':
        return layouts[3];
    case u'8':
        return layouts[4];
    default:
        return nenhum;
    }
}

// The post type of columns 72-73: a single digit in 72 is written with two digits.
QString TipoCargo(const QString& campo)
{
    // "3 " becomes "03" and "12" stays "12". A blank field has no digits, so toInt gives 0 and the
    // result is "00", which Critica then looks up like any other type.
    if (campo.size() < 2 || campo.at(1) == u' ') {
        const QString digitos = SomenteNumeros(campo);
        return QString::number(digitos.toInt()).rightJustified(2, u'0');
    }
    return campo.trimmed();
}

// A CPF of the staff register of any period.
const QString& CpfEmAlgumPeriodo()
{
    static const QString sql =
        ComNomesAnexo27(QStringLiteral("SELECT 1 FROM {pessoal} WHERE {cpfPessoa} = ? LIMIT 1"));
    return sql;
}

bool Existe(const Banco& b, const QString& sql, const QVariantList& p)
{
    return !b.escalar(sql, p).isNull();
}

bool CodigoEm(const Banco& b, const QString& tabela, const QString& codigo)
{
    // The braces are filled once, when the text is first made; %1 survives for the table, which
    // changes from call to call. No period is in the condition, so a code of any period counts.
    static const QString sql =
        ComNomesAnexo27(QStringLiteral("SELECT 1 FROM %1 WHERE {codigo} = ? LIMIT 1"));
    return Existe(b, sql.arg(Identificador(tabela)), {codigo});
}

QVariant Data(const QString& texto)
{
    // The second reader is tried only when the first returns nothing. Text neither can read
    // becomes a null value, which Critica tests for on the admission date and which is stored as
    // null for the birth and leave dates.
    std::optional<QDate> d = DataUsual(texto);
    if (!d) d = LeData(texto);
    return d && d->isValid() ? QVariant(d->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

QVariant Valor(const QString& campo)
{
    // The stored form is the amount in ten-thousandths: 1.50 is kept as 15000.
    return ValorImportado(campo).bruto();
}

// What the run has learned of the registers: codes and CPFs seen to stand in
// them. Rows are only added during a run, so what was found stays true.
struct Memoria
{
    QHash<QString, QSet<QString>> codigos;  // by table
    QHash<QString, QSet<QString>> ausentes; // by fixed table
    QSet<QString> cpfsDoPeriodo;            // the open period's staff, read at the start
    // Tells a register not yet read from one read and found empty.
    bool cpfsLidos = false;
    qint64 proximoId = 0; // the next payroll id of the run
    // The session's database and open period ("201603"), kept over the run's restarts.
    Banco banco;
    QString bim;

    void reinicia()
    {
        // Only the database and the period are carried over; everything else returns to its
        // initial value. A field added to Memoria is therefore cleared by default, and one that
        // must outlive a run has to be moved here too.
        Memoria nova;
        nova.banco = std::move(banco);
        nova.bim = std::move(bim);
        *this = std::move(nova);
    }
};

bool CpfNoPeriodo(Memoria& m, const QString& cpf)
{
    // The first staff or payroll line reads the whole period in one query, and later lines ask the
    // set. The flag is raised after the loop, so a read that throws halfway is done again by the
    // next line.
    if (!m.cpfsLidos) {
        for (Consulta c =
                 m.banco.consulta(ComNomesAnexo27(QStringLiteral(
                                      "SELECT {cpfPessoa} FROM {pessoal} WHERE {periodo} = ?")),
                                  {m.bim});
             !c.eof(); c.proximo())
            m.cpfsDoPeriodo.insert(c.texto(0));
        m.cpfsLidos = true;
    }
    return m.cpfsDoPeriodo.contains(cpf);
}

bool CodigoConhecido(Memoria& m, const QString& tabela, const QString& codigo)
{
    if (codigo.isEmpty()) return false;
    QSet<QString>& vistos = m.codigos[tabela];
    if (vistos.contains(codigo)) return true;
    // The fixed code tables take no row during a run: a code missing there stays missing.
    const bool fixa = tabela == N.tipoCargo || tabela == N.ingresso || tabela == N.afastamento;
    // This set lives in another hash than vistos on purpose: an insertion into the same QHash
    // could leave the vistos reference dangling.
    QSet<QString>& ausentes = m.ausentes[tabela];
    if (fixa && ausentes.contains(codigo)) return false;
    // For posts, places and levels a miss is not remembered, because a later line may add the
    // code. If a payroll row names a place before its type 3 line, the next payroll row after that
    // line asks again and finds it.
    if (!CodigoEm(m.banco, tabela, codigo)) {
        if (fixa) ausentes.insert(codigo);
        return false;
    }
    vistos.insert(codigo);
    return true;
}

int Critica(Memoria& m, const CamposLinha& c, QChar tipo, int numero, LogImportacao& log)
{
    // Logs the fault and answers the type digit, so the first fault ends the checks of the line. A
    // type 2 line numbered 12 with no code logs "Código do Cargo em Branco :  Linha 12" and
    // returns 2; an accepted line returns 0.
    const auto falta = [&](const QString& texto) {
        log.grava(RotuloAnexo27, texto + QString::number(numero));
        return int(tipo.unicode() - u'0');
    };
    const auto branco = [&](const QString& campo) { return c.value(campo).isEmpty(); };
    switch (tipo.unicode()) {
    case u'2':
        if (branco(F::Codigo)) return falta(QStringLiteral("Código do Cargo em Branco :  Linha "));
        if (branco(F::Descricao))
            return falta(QStringLiteral("Descrição do Cargo em Branco :  Linha "));
        if (!CodigoConhecido(m, N.tipoCargo, TipoCargo(c.value(F::Tipo))))
            return falta(QStringLiteral("Código do Tipo Cargo Inválido :  Linha "));
        return 0;
    case u'3':
        if (branco(F::Codigo))
            return falta(QStringLiteral("Código da Lotação em Branco :  Linha "));
        if (branco(F::Descricao))
            return falta(QStringLiteral("Descrição da Lotação em Branco :  Linha "));
        return 0;
    case u'4':
        if (branco(F::Codigo))
            return falta(QStringLiteral("Código do Nível Funcional em Branco :  Linha "));
        if (branco(F::Descricao))
            return falta(QStringLiteral("Descrição do Nível Funcional em Branco :  Linha "));
        return 0;
    case u'7':
    case u'8': {
        const QString cpf = c.value(F::CPF);
        // ValidaCPF is given a copy, so the lookups and the messages use the text exactly as the
        // file has it.
        QString digitos = cpf;
        if (!ValidaCPF(digitos))
            return falta(QStringLiteral("CPF = ") + cpf + QStringLiteral(" Inválido :  Linha "));
        if (tipo == u'7') {
            // A CPF repeated within the file is refused as well, since each staff row written
            // joins the period's set.
            if (CpfNoPeriodo(m, cpf))
                return falta(QStringLiteral("CPF = ") + cpf +
                             QStringLiteral(" Já Cadastrado :  Linha "));
            if (branco(F::Nome)) return falta(QStringLiteral("Nome da Pessoa em Branco :  Linha "));
            return 0;
        }
        // Payroll is more lenient than the register: a person known only from an earlier period is
        // accepted. The set is asked first, and the query over all periods runs only when the CPF
        // is not in it.
        if (!CpfNoPeriodo(m, cpf) && !Existe(m.banco, CpfEmAlgumPeriodo(), {cpf}))
            return falta(QStringLiteral("CPF = ") + cpf +
                         QStringLiteral(" Não Cadastrado em Pessoal:  Linha "));
        if (branco(F::Matricula)) return falta(QStringLiteral("Matrícula em Branco:  Linha "));
        if (branco(F::Vinculo)) return falta(QStringLiteral("Vínculo em Branco:  Linha "));
        // The admission date is the one payroll date that can refuse a line.
        if (Data(c.value(F::Admissao)).isNull())
            return falta(QStringLiteral("Data Inválida:  Linha "));
        return 0;
    }
    default:
        return 0;
    }
}

// A code of a payroll line: kept when some row of the table, of any period, has it.
QString CodigoDaFolha(Memoria& m, const QString& tabela, const QString& codigo)
{
    // An unknown code does not refuse the payroll line: the row is written with blank text in that
    // column.
    return CodigoConhecido(m, tabela, codigo) ? codigo : QStringLiteral("");
}

// A payroll line of someone never on leave leaves the code blank: stored unset,
// as the window stores it, so that the check does not take it for an unknown
// code (which stays blank text, for the check to name).
QVariant FormaAfastamentoDaFolha(Memoria& m, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return QVariant();
    return CodigoDaFolha(m, N.afastamento, codigo);
}

} // namespace

ImportadorAnexo ImportadorAnexo27DaSessao(const Sessao& sessao,
                                          const std::function<void(const QString&)>& mostraErro)
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 27 - Despesa com Pessoal");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Pessoal");
    i.tagInicio = 2;
    i.tagFim = 11;
    i.tag = [](const QString&) { return QStringLiteral("A27"); };
    i.tagInicial = true;
    i.orgaoSemCaixa = true;
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de pessoal.");
    i.colunaSubstituir = 5;
    const auto p = [](const QString& t) { return TabelaPeriodo{t, N.periodo}; };
    i.movimento = p(N.folha);
    i.outrosMovimentos = {p(N.cargo), p(N.pessoal), p(N.nivel), p(N.lotacao)};
    // The questions cover the same five tables as movimento and outrosMovimentos, one question
    // each.
    i.perguntasSubstituicao = {
        {QStringLiteral("Já existem dados desse movimento gravados no Banco de Dados .\rDeseja "
                        "substituir todos os "
                        "registros da Folha Bimestre?"),
         p(N.folha)},
        {QStringLiteral("Deseja substituir todos os registros Bimestral do Cad. de Pessoal ?"),
         p(N.pessoal)},
        {QStringLiteral("Deseja substituir todos os Cargos do Bimestre ?"), p(N.cargo)},
        {QStringLiteral("Deseja substituir todos as Lotações do Bimestre ?"), p(N.lotacao)},
        {QStringLiteral("Deseja substituir todos os Níveis Funcionais do Bimestre ?"), p(N.nivel)},
    };
    i.prefixoLog = QStringLiteral("FUNDEF");
    i.falhaAbertura = QStringLiteral("Erro ao tentar abrir Arquivo.");
    i.falhaMovimento = QStringLiteral("Erro ao verificar exitência de Movimento.");
    i.primeiraTipo1 = false;
    i.passaLinha = false;
    i.textoFalha = QStringLiteral(
        "Erro ao tentar importar Registros.\rVerifique o arquivo de importação e confira se "
        "os dados estão de acordo com o layout.\r Linha: ");
    i.falhaComLinha = true;
    // The next payroll id of the run: the whole table's largest plus one, then one more a row.
    auto memoria = std::make_shared<Memoria>();
    // The callbacks hold the shared pointer by value, so the memory lives as long as the importer
    // does. Database and period are copied now; a later change in the session does not reach this
    // importer.
    memoria->banco = sessao.banco;
    memoria->bim = sessao.chavePeriodo();
    // Without this, a second run would trust codes, CPFs and an id counter learned before rows
    // were replaced or a transaction undone.
    i.aoIniciar = [memoria] { memoria->reinicia(); };
    i.layout = LayoutDe;
    i.critica = [memoria, mostraErro](const CamposLinha& c, QChar tipo, int numero,
                                      LogImportacao& log) {
        // CpfNoPeriodo, CodigoConhecido and Existe all query the database, so any of them may
        // throw here.
        try {
            return Critica(*memoria, c, tipo, numero, log);
        } catch (const std::exception&) {
            // A lookup the database refused: said, the line counts as refused
            // (with no log line) and the run goes on.
            mostraErro(QStringLiteral("Erro ao tentar carregar dados do Arquivo."));
            return 999;
        }
    };
    i.grava = [memoria](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        Memoria& m = *memoria;
        qint64* proximoId = &m.proximoId;
        const Banco& b = m.banco;
        const QString& bim = m.bim;
        const auto v = [&c](const QString& nome) { return c.value(nome); };
        switch (tipo.unicode()) {
        case u'2':
            Anexo27::EscritorCadastro(Anexo27::Cargos())
                .insereLinha(b, bim,
                             {.codigo = v(F::Codigo),
                              .descricao = v(F::Descricao),
                              .tipo = TipoCargo(v(F::Tipo))});
            return;
        case u'3':
        case u'4':
            // Places and levels have no position type, so that member stays a null value.
            Anexo27::EscritorCadastro(tipo == u'3' ? Anexo27::Lotacoes()
                                                   : Anexo27::NiveisFuncionais())
                .insereLinha(b, bim, {.codigo = v(F::Codigo), .descricao = v(F::Descricao)});
            return;
        case u'7':
            Anexo27::EscritorPessoal().insereLinha(b, bim,
                                                   {.cpf = v(F::CPF),
                                                    .nome = TrocaApostrofoAgudo(v(F::Nome)),
                                                    .identidade = v(F::ID),
                                                    .titulo = v(F::TituloEleitor),
                                                    .nascimento = Data(v(F::Nascimento)),
                                                    .sexo = v(F::Sexo),
                                                    .grau = v(F::Grau)});
            // Keeps the set in step with the table. Had it not been read yet, the later read would
            // find this row by itself.
            if (m.cpfsLidos) m.cpfsDoPeriodo.insert(v(F::CPF));
            return;
        case u'8': {
            // Zero means not read yet. An empty table gives 0 + 1, so its first row takes id 1;
            // with 40 as the largest id the run writes 41, 42 and so on.
            if (*proximoId == 0)
                *proximoId = b.escalar(ComNomesAnexo27(QStringLiteral(
                                           "SELECT COALESCE(MAX({id}), 0) FROM {folha}")))
                                 .toLongLong() +
                             1;
            // A situation other than 1, 2 or 3 is stored blank and the line is still written;
            // Critica does not look at it.
            const QString situacao = v(F::Situacao);
            const Anexo27::LinhaFolhaPagamento l{
                .matricula = v(F::Matricula),
                .cpf = v(F::CPF),
                .vinculo = v(F::Vinculo),
                .admissao = Data(v(F::Admissao)),
                .afastamento = Data(v(F::DataAfastamento)),
                .cargo = CodigoDaFolha(m, N.cargo, v(F::Cargo)),
                .nivel = CodigoDaFolha(m, N.nivel, v(F::Nivel)),
                .lotacao = CodigoDaFolha(m, N.lotacao, v(F::Lotacao)),
                .ingresso = CodigoDaFolha(m, N.ingresso, v(F::Ingresso)),
                .formaAfastamento = FormaAfastamentoDaFolha(m, v(F::Afastamento)),
                .situacao = situacao == u"1" || situacao == u"2" || situacao == u"3"
                                ? situacao
                                : QStringLiteral(""),
                .vencimento = Valor(v(F::Vencimento)),
                .vantagens = Valor(v(F::Vantagens)),
                .inss = Valor(v(F::INSS)),
                .irrf = Valor(v(F::IRRF)),
                .descontos = Valor(v(F::Descontos))};
            Anexo27::EscritorFolha().insere(b, *proximoId, bim, l);
            // Advanced after the insert, so a row that throws does not use up its number.
            ++*proximoId;
            return;
        }
        default:
            return;
        }
    };
    return i;
}
