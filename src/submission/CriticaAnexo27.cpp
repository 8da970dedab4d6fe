/*
 * Cross-checks the FUNDEB tables with SQL and adds a problem for each faulty row it finds. The
 * checks run in a fixed order: staff, posts, payroll codes, then a row-by-row pass over the
 * payroll for blank or invalid fields. Most of them raise a shared fault count, which decides,
 * together with an empty payroll, whether the annex is reported as having no movement. Two last
 * checks then look at payroll rows of all periods, not just the open bimester.
 */
#include "CriticasAnexos.h"

#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"

#include "annexes/descricoes/DescricaoAnexo27.h"

// Bound during static initialisation, so Nome() is called before any check runs, and what it
// returns must live as long as the program.
static const Descricao27::Nomes& N = Descricao27::Nome();

namespace {

// These four titles are repeated in the registry entry for annex 27, so a change here has to be
// made there too.
const QString Pessoal = QStringLiteral("27 - Informações do FUNDEB - Pessoal");
const QString Cargos = QStringLiteral("27 - Informações do FUNDEB - Cargos");
const QString Folha = QStringLiteral("27 - Informações do FUNDEB - Folha de Pagamento");
const QString SemFolha = QStringLiteral("27 - Informações do FUNDEB");

// A code not among a table's codes, as the database's set test has it: a null
// code is not selected while the table holds a code.
QString Fora(const QString& coluna, const QString& tabela, bool doPeriodo = false)
{
    // Null codes are dropped from the list because a single null would hide the faults: 7 NOT IN
    // (1, 2, NULL) gives null and the row is not selected, while 7 NOT IN (1, 2) is true and the
    // row is reported. With doPeriodo the text gains one more placeholder, so the caller must bind
    // the bimester once more, after the values for the placeholders that come earlier.
    return QStringLiteral("%1 NOT IN (SELECT Codigo FROM %2 WHERE Codigo IS NOT NULL%3)")
        .arg(coluna, tabela, doPeriodo ? QStringLiteral(" AND BimReferencia = ?") : QString());
}

// The stored date as the screen writes it (a text that is no date stays as stored).
QString TextoData(const QVariant& campo)
{
    // Going through the typed value gives a real date one written form, so ValidaData judges the
    // same layout whatever way the date was stored. Text that does not convert is handed on
    // unchanged for ValidaData to judge.
    const QVariant d = ValorDoCampo(TipoValor::Data, campo);
    return d.typeId() == QMetaType::QDate ? FormataDataTela(d.toDate()) : campo.toString();
}

// Null and empty text both count as blank. A zero does not, since its text is "0", nor does a text
// made of spaces, because nothing is trimmed.
bool Branco(const QVariant& v)
{
    return v.isNull() || v.toString().isEmpty();
}

} // namespace

void Critica27(ContextoCritica& c)
{
    const QString bim = c.estado.BimReferenciaAtual;
    // Read once, at the missing-movement test, so a check that must not suppress that notice has
    // to leave it alone, as the birth date loop does.
    int faltas = 0;
    // Each query's rows, one fault row each, counted.
    const auto cada = [&](const QString& sql, const QVariantList& p,
                          const std::function<void(const Consulta&)>& linha) {
        // The callback receives the cursor on the current row and must only read from it, as the
        // advance is done here. One row gives one count, however often its code is repeated: three
        // payroll rows with the same unknown code give three entries.
        for (Consulta r = c.banco.consulta(sql, p); !r.eof(); r.proximo()) {
            linha(r);
            ++faltas;
        }
    };
    const auto insere = [&](const QString& anexo, const QString& problema, const char* solucao) {
        c.problemas.InsereProblema(anexo, problema, QString::fromUtf8(solucao));
    };

    // Null and empty text are tested separately, because in SQL a comparison of null with '' is
    // not true and such rows would be missed.
    cada((QStringLiteral("SELECT CPF FROM ") + N.pessoal +
          QStringLiteral(" WHERE BimReferencia = ? AND (Sexo IS NULL OR Sexo = '')")),
         {bim}, [&](const Consulta& r) {
             insere(Pessoal,
                    QStringLiteral("CPF: ") + r.texto(0) +
                        QStringLiteral(" - Sexo Inválido ou não informado."),
                    "Verificar dados informados.");
         });
    cada((QStringLiteral("SELECT CodGrauInstrucao FROM ") + N.pessoal +
          QStringLiteral(" WHERE BimReferencia = ? AND ")) +
             Fora(QStringLiteral("CodGrauInstrucao"), N.grau),
         {bim}, [&](const Consulta& r) {
             insere(Pessoal,
                    QStringLiteral("Cód. Grau Instrução: ") + r.texto(0) +
                        QStringLiteral(" - Grau de Instrução não encontrado no cadastro."),
                    "Cadastrar o Grau de Instrução.");
         });
    // Birth dates written in a form that is no date: reported, not counted.
    for (Consulta r = c.banco.consulta(
             (QStringLiteral("SELECT DataNascimento FROM ") + N.pessoal +
              QStringLiteral(" WHERE BimReferencia = ? AND DataNascimento IS NOT NULL")),
             {bim});
         !r.eof(); r.proximo())
        if (!ValidaData(TextoData(r.valor(0))))
            insere(Pessoal, QStringLiteral("Anexo 27  - Data do nascimento em formato inválido"),
                   "Cadastrar corretamente a data do nascimento. ");
    cada((QStringLiteral("SELECT CodTipoCargo FROM ") + N.cargo +
          QStringLiteral(" WHERE BimReferencia = ? AND ")) +
             Fora(QStringLiteral("CodTipoCargo"), N.tipoCargo),
         {bim}, [&](const Consulta& r) {
             insere(Cargos,
                    QStringLiteral("Cód. Tipo Cargo: ") + r.texto(0) +
                        QStringLiteral(
                            " - Tipo de Cargo não encontrado no cadastro de Tipos de Cargo."),
                    "Cadastrar o Tipo de Cargo.");
         });
    // This prefix ends in AND, so each use must append a condition. Its own placeholder comes
    // first in the parameter list, before those of the condition.
    const QString folha = (QStringLiteral("SELECT * FROM ") + N.folha +
                           QStringLiteral(" WHERE BimReferencia = ? AND "));
    // The bimester is bound twice, once for the payroll and once for the staff list, so a CPF
    // registered only in another bimester is reported here.
    cada(folha + (QStringLiteral("cpf NOT IN (SELECT CPF FROM ") + N.pessoal +
                  QStringLiteral(" WHERE BimReferencia = ? AND CPF IS NOT NULL)")),
         {bim, bim}, [&](const Consulta& r) {
             insere(Folha,
                    QStringLiteral("CPF: ") + r.texto(QStringLiteral("cpf")) +
                        QStringLiteral(" - CPF não existente no cadastro de Pessoal."),
                    "Incluir o CPF no cadastro de pessoal.");
         });
    cada(folha + Fora(QStringLiteral("CodLotacao"), N.lotacao, true), {bim, bim},
         [&](const Consulta& r) {
             insere(Folha,
                    QStringLiteral("Cód. Lotação: ") + r.texto(QStringLiteral("CodLotacao")) +
                        QStringLiteral(" - Código Lotação não existente no cadastro de Lotações."),
                    "Incluir a Lotação no cadastro de Lotações.");
         });
    // This list and the leave list below are not kept per bimester in the query, so a single
    // parameter is enough; the allocation list above needs two.
    cada(folha + Fora(QStringLiteral("CodFormaIngresso"), N.ingresso), {bim},
         [&](const Consulta& r) {
             insere(
                 Folha,
                 QStringLiteral("Forma Ingresso: ") + r.texto(QStringLiteral("CodFormaIngresso")) +
                     QStringLiteral(
                         " - Código Forma Ingresso não existente no cadastro de Formas Ingresso."),
                 "Incluir a Forma Ingresso no cadastro de Formas Ingresso.");
         });
    cada(folha + Fora(QStringLiteral("CodFormaAfastamento"), N.afastamento), {bim},
         [&](const Consulta& r) {
             insere(Folha,
                    QStringLiteral("Forma Afastamento: ") +
                        r.texto(QStringLiteral("CodFormaAfastamento")) +
                        QStringLiteral(" - Código Forma Afastamento não existente no cadastro de "
                                       "Formas Afastamento."),
                    "Incluir a Forma Afastamento no cadastro de Formas Afastamento.");
         });
    const auto cpfMatricula = [](const Consulta& r) {
        return QStringLiteral("CPF: ") + r.texto(QStringLiteral("cpf")) +
               QStringLiteral(" - Matrícula: ") + r.texto(QStringLiteral("matricula"));
    };
    // Covers the whole fiscal year, taking the first four characters of the reference as the year:
    // a reference that begins with 2024 is selected when AnoExercicio is 2024. The post may be
    // registered in any bimester.
    cada((QStringLiteral("SELECT * FROM ") + N.folha +
          QStringLiteral(" WHERE CAST(SUBSTR(BimReferencia, 1, 4) AS INTEGER) = ? AND ")) +
             Fora(QStringLiteral("CodCargo"), N.cargo),
         {AnoExercicio}, [&](const Consulta& r) {
             insere(Folha,
                    cpfMatricula(r) + QStringLiteral(" - Cargo: ") +
                        r.texto(QStringLiteral("CodCargo")) +
                        QStringLiteral(" - Cargo não cadastrado."),
                    "Incluir o código para o cargo.");
         });
    // Catches the null code that the previous leave check lets through while its table has codes,
    // but only when a leave date exists. A dated row with an unknown, non-null code satisfies both
    // checks and gets two entries.
    cada(folha +
             QStringLiteral("dataAfastamento IS NOT NULL AND (CodFormaAfastamento IS NULL OR ") +
             Fora(QStringLiteral("CodFormaAfastamento"), N.afastamento) + QStringLiteral(")"),
         {bim}, [&](const Consulta& r) {
             insere(Folha,
                    cpfMatricula(r) +
                        QStringLiteral(" - Data de Afastamento informado, porém, Código Forma "
                                       "Afastamento não informado."),
                    "Incluir a Forma Afastamento.");
         });
    // Stricter than the yearly check on the same column: the post must be registered in this very
    // bimester. A code known only in another bimester passes there and fails here.
    cada(folha + Fora(QStringLiteral("CodCargo"), N.cargo, true), {bim, bim},
         [&](const Consulta& r) {
             insere(Folha,
                    QStringLiteral("Cargo: ") + r.texto(QStringLiteral("CodCargo")) +
                        QStringLiteral(" - Código Cargo não existente no cadastro de Cargos."),
                    "Incluir a Cargo no cadastro de Cargos.");
         });

    // The columns are named in a fixed order because the loop reads them by position, from 0 for
    // idAnexo27 to 6 for vencimentoBase. Adding or moving one means changing those indexes as
    // well.
    Consulta linhas = c.banco.consulta(
        (QStringLiteral("SELECT idAnexo27, matricula, cpf, vinculo, dataAdmissao, "
                        "situacaoFuncional, vencimentoBase FROM ") +
         N.folha + QStringLiteral(" WHERE BimReferencia = ? ORDER BY idAnexo27")),
        {bim});
    // Must be taken before the loop, which leaves the cursor at its end even when there were rows.
    const bool semFolha = linhas.eof();
    for (; !linhas.eof(); linhas.proximo()) {
        // Unlike cada, this counts per fault and not per row: a row lacking both registration
        // number and CPF adds two entries and raises the count by two.
        const auto falta = [&](bool falhou, const char* problema, const char* solucao) {
            if (!falhou) return;
            insere(Folha, QString::fromUtf8(problema), solucao);
            ++faltas;
        };
        const QVariant admissao = linhas.valor(4);
        // Null is excluded here, so this test concerns only a stored value whose written form
        // ValidaData refuses.
        falta(!admissao.isNull() && !ValidaData(TextoData(admissao)), "Data de Admissão Inválida.",
              "Preencher Data de Admissão na Tabela.");
        falta(linhas.valor(0).isNull(), "Id do Anexo 27  em Branco.",
              "Preencher o Id do Anexo 27 na Tabela.");
        falta(Branco(linhas.valor(1)), "Matrícula Branco.", "Preencher a Matrícula na Tabela.");
        falta(Branco(linhas.valor(2)), "CPF  em Branco.", "Preencher o CPF na Tabela.");
        falta(Branco(linhas.valor(3)), "Vínculo  em Branco.", "Preencher o Vínculo na Tabela.");
        // Asks whether the stored value converts to a date at all. It uses the same text as the
        // first admission test, so a row that fails both gets the entry twice.
        falta(ValorDoCampo(TipoValor::Data, admissao).typeId() != QMetaType::QDate,
              "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela.");
        falta(Branco(linhas.valor(5)), "Situação Funcional em Branco.",
              "Preencher a Situação Funcional na Tabela.");
        // Only null is a fault, so a base salary of zero is accepted.
        falta(linhas.valor(6).isNull(), "Vencimento Base em Branco.",
              "Preencher o VencimentoBase na Tabela.");
    }
    // An empty payroll alone is not enough: a counted staff or post fault shows that something was
    // entered, and then that fault is the report. The test stands before the two checks below
    // because they read every period, and an old fault found there would otherwise suppress the
    // notice for this bimester.
    if (faltas == 0 && semFolha)
        c.problemas.InsereProblema(SemFolha, QStringLiteral("Movimento do Anexo 27 não informado."),
                                   QStringLiteral("Digitar informações do Anexo 27."));

    // The difference is in days: leaving on 10 March after admission on 12 March gives -2 and is
    // reported, while the same day gives 0 and passes. A null admission date makes the difference
    // null, so the row is not selected.
    cada((QStringLiteral("SELECT * FROM ") + N.folha +
          QStringLiteral(" WHERE dataAfastamento IS NOT NULL AND julianday(dataAfastamento) - "
                         "julianday(dataAdmissao) < 0")),
         {}, [&](const Consulta& r) {
             insere(Folha,
                    cpfMatricula(r) +
                        QStringLiteral(" - Data de Afastamento anterior a Data de Admissão."),
                    "Corrigir a informações das datas.");
         });
    // A payroll row without a CPF is reported as an invalid CPF, and the rows after it are still
    // checked.
    for (Consulta r = c.banco.consulta((QStringLiteral("SELECT cpf, matricula FROM ") +
                                        N.folha + QStringLiteral(" ORDER BY idAnexo27")));
         !r.eof(); r.proximo()) {
        QString cpf = r.texto(QStringLiteral("cpf"));
        if (ValidaCPF(cpf)) continue;
        // The message reads the row again through cpfMatricula, so it shows the CPF as stored,
        // whatever ValidaCPF does with its argument.
        insere(Folha, cpfMatricula(r) + QStringLiteral(" - CPF inválido."),
               "Verificar informações cadastradas.");
        ++faltas;
    }
}
