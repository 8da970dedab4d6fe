#include "CriticasEnvio.h"

#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Programa.h"

#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "shell/Sessao.h"

static const Descricao27::Nomes& N = Descricao27::Nome();

namespace {

const QString Pessoal = QStringLiteral("27 - Informações do FUNDEB - Pessoal");
const QString Cargos = QStringLiteral("27 - Informações do FUNDEB - Cargos");
const QString Folha = QStringLiteral("27 - Informações do FUNDEB - Folha de Pagamento");
const QString SemFolha = QStringLiteral("27 - Informações do FUNDEB");

// A code not among a table's codes, as the database's set test has it: a null
// code is not selected while the table holds a code.
QString Fora(const QString& coluna, const QString& tabela, bool doPeriodo = false)
{
    return ComNomesAnexo27(
               doPeriodo
                   ? QStringLiteral("%1 NOT IN (SELECT {codigo} FROM %2 WHERE {codigo} IS NOT NULL "
                                    "AND {periodo} = ?)")
                   : QStringLiteral(
                         "%1 NOT IN (SELECT {codigo} FROM %2 WHERE {codigo} IS NOT NULL)"))
        .arg(coluna, tabela);
}

// The stored date as the screen writes it (a text that is no date stays as stored).
QString TextoData(const QVariant& campo)
{
    const QVariant d = ValorDoCampo(TipoValor::Data, campo);
    return d.typeId() == QMetaType::QDate ? FormataDataTela(d.toDate()) : campo.toString();
}

bool Branco(const QVariant& v)
{
    return v.isNull() || v.toString().isEmpty();
}

} // namespace

void Critica27(ContextoCritica& c)
{
    const QString bim = c.sessao.chavePeriodo();
    int faltas = 0;
    // Each query's rows, one fault row each, counted.
    const auto cada = [&](const QString& sql, const QVariantList& p,
                          const std::function<void(const Consulta&)>& linha) {
        for (Consulta r = c.banco.consulta(sql, p); !r.eof(); r.proximo()) {
            linha(r);
            ++faltas;
        }
    };
    const auto insere = [&](const QString& anexo, const QString& problema, const char* solucao) {
        c.problemas.InsereProblema(anexo, problema, QString::fromUtf8(solucao));
    };

    cada(ComNomesAnexo27(QStringLiteral("SELECT {cpfPessoa} FROM {pessoal} WHERE {periodo} = ? AND "
                                        "({sexo} IS NULL OR {sexo} = '')")),
         {bim}, [&](const Consulta& r) {
             insere(Pessoal,
                    QStringLiteral("CPF: ") + r.texto(0) +
                        QStringLiteral(" - Sexo Inválido ou não informado."),
                    "Verificar dados informados.");
         });
    cada(ComNomesAnexo27(
             QStringLiteral("SELECT {codGrau} FROM {pessoal} WHERE {periodo} = ? AND ")) +
             Fora(N.codGrau, N.grau),
         {bim}, [&](const Consulta& r) {
             insere(Pessoal,
                    QStringLiteral("Cód. Grau Instrução: ") + r.texto(0) +
                        QStringLiteral(" - Grau de Instrução não encontrado no cadastro."),
                    "Cadastrar o Grau de Instrução.");
         });
    // Birth dates written in a form that is no date: reported, not counted.
    for (Consulta r = c.banco.consulta(
             ComNomesAnexo27(QStringLiteral("SELECT {nascimento} FROM {pessoal} WHERE {periodo} = "
                                            "? AND {nascimento} IS NOT NULL")),
             {bim});
         !r.eof(); r.proximo())
        if (!ValidaData(TextoData(r.valor(0))))
            insere(Pessoal, QStringLiteral("Anexo 27  - Data do nascimento em formato inválido"),
                   "Cadastrar corretamente a data do nascimento. ");
    cada(ComNomesAnexo27(QStringLiteral("SELECT {tipo} FROM {cargo} WHERE {periodo} = ? AND ")) +
             Fora(N.tipo, N.tipoCargo),
         {bim}, [&](const Consulta& r) {
             insere(Cargos,
                    QStringLiteral("Cód. Tipo Cargo: ") + r.texto(0) +
                        QStringLiteral(
                            " - Tipo de Cargo não encontrado no cadastro de Tipos de Cargo."),
                    "Cadastrar o Tipo de Cargo.");
         });
    const QString folha =
        ComNomesAnexo27(QStringLiteral("SELECT * FROM {folha} WHERE {periodo} = ? AND "));
    cada(folha +
             ComNomesAnexo27(QStringLiteral("{cpfFolha} NOT IN (SELECT {cpfPessoa} FROM {pessoal} "
                                            "WHERE {periodo} = ? AND {cpfPessoa} IS NOT NULL)")),
         {bim, bim}, [&](const Consulta& r) {
             insere(Folha,
                    QStringLiteral("CPF: ") + r.texto(N.cpfFolha) +
                        QStringLiteral(" - CPF não existente no cadastro de Pessoal."),
                    "Incluir o CPF no cadastro de pessoal.");
         });
    cada(folha + Fora(N.lotacaoFolha, N.lotacao, true), {bim, bim}, [&](const Consulta& r) {
        insere(Folha,
               QStringLiteral("Cód. Lotação: ") + r.texto(N.lotacaoFolha) +
                   QStringLiteral(" - Código Lotação não existente no cadastro de Lotações."),
               "Incluir a Lotação no cadastro de Lotações.");
    });
    cada(folha + Fora(N.ingressoFolha, N.ingresso), {bim}, [&](const Consulta& r) {
        insere(Folha,
               QStringLiteral("Forma Ingresso: ") + r.texto(N.ingressoFolha) +
                   QStringLiteral(
                       " - Código Forma Ingresso não existente no cadastro de Formas Ingresso."),
               "Incluir a Forma Ingresso no cadastro de Formas Ingresso.");
    });
    cada(folha + Fora(N.saidaFolha, N.afastamento), {bim}, [&](const Consulta& r) {
        insere(Folha,
               QStringLiteral("Forma Afastamento: ") + r.texto(N.saidaFolha) +
                   QStringLiteral(" - Código Forma Afastamento não existente no cadastro de "
                                  "Formas Afastamento."),
               "Incluir a Forma Afastamento no cadastro de Formas Afastamento.");
    });
    const auto cpfMatricula = [](const Consulta& r) {
        return QStringLiteral("CPF: ") + r.texto(N.cpfFolha) + QStringLiteral(" - Matrícula: ") +
               r.texto(N.matriculaFolha);
    };
    cada(ComNomesAnexo27(QStringLiteral(
             "SELECT * FROM {folha} WHERE CAST(SUBSTR({periodo}, 1, 4) AS INTEGER) = ? AND ")) +
             Fora(N.cargoFolha, N.cargo),
         {AnoExercicio}, [&](const Consulta& r) {
             insere(Folha,
                    cpfMatricula(r) + QStringLiteral(" - Cargo: ") + r.texto(N.cargoFolha) +
                        QStringLiteral(" - Cargo não cadastrado."),
                    "Incluir o código para o cargo.");
         });
    cada(folha +
             ComNomesAnexo27(QStringLiteral("{saida} IS NOT NULL AND ({saidaFolha} IS NULL OR ")) +
             Fora(N.saidaFolha, N.afastamento) + QStringLiteral(")"),
         {bim}, [&](const Consulta& r) {
             insere(Folha,
                    cpfMatricula(r) +
                        QStringLiteral(" - Data de Afastamento informado, porém, Código Forma "
                                       "Afastamento não informado."),
                    "Incluir a Forma Afastamento.");
         });
    cada(folha + Fora(N.cargoFolha, N.cargo, true), {bim, bim}, [&](const Consulta& r) {
        insere(Folha,
               QStringLiteral("Cargo: ") + r.texto(N.cargoFolha) +
                   QStringLiteral(" - Código Cargo não existente no cadastro de Cargos."),
               "Incluir a Cargo no cadastro de Cargos.");
    });

    Consulta linhas = c.banco.consulta(
        ComNomesAnexo27(QStringLiteral(
            "SELECT {id}, {matriculaFolha}, {cpfFolha}, {vinculoFolha}, {admissao}, "
            "{situacao}, {vencimento} FROM {folha} WHERE {periodo} = ? ORDER BY {id}")),
        {bim});
    const bool semFolha = linhas.eof();
    for (; !linhas.eof(); linhas.proximo()) {
        const auto falta = [&](bool falhou, const char* problema, const char* solucao) {
            if (!falhou) return;
            insere(Folha, QString::fromUtf8(problema), solucao);
            ++faltas;
        };
        const QVariant admissao = linhas.valor(4);
        falta(!admissao.isNull() && !ValidaData(TextoData(admissao)), "Data de Admissão Inválida.",
              "Preencher Data de Admissão na Tabela.");
        falta(linhas.valor(0).isNull(), "Id do Anexo 27  em Branco.",
              "Preencher o Id do Anexo 27 na Tabela.");
        falta(Branco(linhas.valor(1)), "Matrícula Branco.", "Preencher a Matrícula na Tabela.");
        falta(Branco(linhas.valor(2)), "CPF  em Branco.", "Preencher o CPF na Tabela.");
        falta(Branco(linhas.valor(3)), "Vínculo  em Branco.", "Preencher o Vínculo na Tabela.");
        falta(ValorDoCampo(TipoValor::Data, admissao).typeId() != QMetaType::QDate,
              "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela.");
        falta(Branco(linhas.valor(5)), "Situação Funcional em Branco.",
              "Preencher a Situação Funcional na Tabela.");
        falta(linhas.valor(6).isNull(), "Vencimento Base em Branco.",
              "Preencher o VencimentoBase na Tabela.");
    }
    if (faltas == 0 && semFolha)
        c.problemas.InsereProblema(SemFolha, QStringLiteral("Movimento do Anexo 27 não informado."),
                                   QStringLiteral("Digitar informações do Anexo 27."));

    cada(ComNomesAnexo27(QStringLiteral(
             "SELECT * FROM {folha} WHERE {saida} IS NOT NULL AND julianday({saida}) - "
             "julianday({admissao}) < 0")),
         {}, [&](const Consulta& r) {
             insere(Folha,
                    cpfMatricula(r) +
                        QStringLiteral(" - Data de Afastamento anterior a Data de Admissão."),
                    "Corrigir a informações das datas.");
         });
    // A payroll row without a CPF is reported as an invalid CPF, and the rows after it are still
    // checked.
    for (Consulta r = c.banco.consulta(ComNomesAnexo27(
             QStringLiteral("SELECT {cpfFolha}, {matriculaFolha} FROM {folha} ORDER BY {id}")));
         !r.eof(); r.proximo()) {
        QString cpf = r.texto(N.cpfFolha);
        if (ValidaCPF(cpf)) continue;
        insere(Folha, cpfMatricula(r) + QStringLiteral(" - CPF inválido."),
               "Verificar informações cadastradas.");
        ++faltas;
    }
}
