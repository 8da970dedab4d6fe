/*
 * Runs the submission checks of Annexes 15 and 16 over the open period and appends what they find
 * to c.problemas. Critica15 only reads: it first looks for catalogue lines without movement and
 * for an RCL that differs from Annex 03, and goes on to the stored percentage once those two find
 * nothing. Critica16 also writes: it completes the period's lines and may zero a column before it
 * loads the values, so the comparison with the RCL has to come last.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes15and16/Percentuais.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

namespace {

// The period's statement line of Annex 15 (rows without a consortium); the
// last row of the line counts, as the window keeps one.
Moeda linha15(ContextoCritica& c, int linha, bool* existe = nullptr)
{
    const Consulta r = c.banco.consulta(
        Descricao15::Sql(QStringLiteral("SELECT {liquidadas} FROM {movimento} WHERE "
                                        "{periodo} = ? AND {campo} = ? AND {pessoa} IS "
                                        "NULL ORDER BY {idMovimento} DESC LIMIT 1")),
        {c.sessao.chavePeriodo(), linha});
    // An absent row and a stored zero give the caller the same kind of amount, so existe is the
    // way to tell them apart.
    if (existe) *existe = !r.eof();
    return r.eof() ? Moeda() : Moeda::deBruto(r.inteiro(0));
}

} // namespace

void Critica15(ContextoCritica& c)
{
    namespace D = Descricao15;
    using namespace Anexo15;
    const QString outra = QStringLiteral("XV - Despesa com Pessoal");
    const QString& titulo = D::Titulo();
    const QString& bim = c.sessao.chavePeriodo();
    const QString tipoMenu = RetornaTipoMenu(c.sessao);
    // This finding is reported but left out of problemas, so it does not by itself stop the
    // percentage check further down.
    if (ContaOutraClassificacao(c.banco, tipoMenu) > 0)
        c.problemas.InsereProblema(
            outra, QString(),
            QStringLiteral("Existem movimentos gravados para outra Classificação de Órgão."),
            QStringLiteral("Verificar os campos através de registro de informações."));
    int problemas = 0;
    // With TemApuracao the required lines end at LinhaAlerta, otherwise at UltimaLinha; catalogue
    // lines beyond that may be missing without a report.
    const int ultima = TemApuracao(tipoMenu) ? LinhaAlerta : UltimaLinha;
    // Each catalogue line of the menu's variant with no row in the period becomes one problem. The
    // inner select does not look at the person, so a consortium member's row also counts as
    // movement. The count rises in the loop's step, once per line reported.
    for (Consulta k = c.banco.consulta(
             D::Sql(QStringLiteral("SELECT k.{descricao}, k.{ordenador} FROM {catalogo} k "
                                   "WHERE k.{variante} = ? AND k.{ordenador} <= ? AND NOT "
                                   "EXISTS (SELECT 1 FROM {movimento} m WHERE m.{campo} = "
                                   "k.{idCatalogo} AND m.{periodo} = ?) ORDER BY "
                                   "k.{ordenador}")),
             {VarianteDoMenu(tipoMenu), ultima, bim});
         !k.eof(); k.proximo(), ++problemas)
        c.problemas.InsereProblema(outra,
                                   QStringLiteral("Campo: ") + k.texto(0) +
                                       QStringLiteral(", Ordem :") + k.texto(1),
                                   QStringLiteral(" - campo não foi informado no movimento."),
                                   QStringLiteral("Verificar os campos do formulário."));
    const Moeda rcl03 = RclAnexo03(c.banco, c.sessao.periodo);
    if (c.sessao.anexosHabilitados[3] == 1 && tipoMenu != QLatin1String("N")) {
        bool existe = false;
        // existe keeps a missing RCL row from being compared as if it held zero. Iguais compares
        // whole centavos, so a difference that vanishes there is not reported.
        const Moeda rcl = linha15(c, LinhaRcl, &existe);
        if (existe && !Percentuais::Iguais(rcl, rcl03)) {
            ++problemas;
            c.problemas.InsereProblema(
                QStringLiteral("15 - Despesa com Pessoal / III - RCL"), QString(),
                QStringLiteral("Valor da RCL gravada (") + FormataValor(rcl) +
                    QStringLiteral(") não confere com o Anexo 3 (") + FormataValor(rcl03) +
                    QStringLiteral("). "),
                QStringLiteral("Atualizar valor da RCL no Anexo ."));
        }
    }
    // The percentage is checked only on a complete statement whose RCL was not refused above.
    if (problemas > 0) return;
    // Getting here without any row in the period means that the catalogue query selected no line
    // either, since each line it selects would have been reported as missing.
    if (c.banco
            .escalar(
                D::Sql(QStringLiteral("SELECT 1 FROM {movimento} WHERE {periodo} = ? LIMIT 1")),
                {bim})
            .isNull()) {
        MovimentoAusente(c, titulo);
        return;
    }
    const Moeda dtp = linha15(c, LinhaDtp);
    const Moeda rcl = linha15(c, LinhaRcl);
    // Without both amounts there is no percentage to compare. Otherwise a DTP of 541,25 over an
    // RCL of 1000,00 gives 5412,5 centavos of a point, which goes to the even 5412; a stored
    // 54,125 is rounded to 5412 as well, so the two agree.
    if (dtp.zero() || rcl.zero()) return;
    // Both sides to two places, halves to the even neighbour, the quotient rounded once.
    if (Percentuais::CentavosAoParDe(dtp, rcl) !=
        Percentuais::CentavosAoPar(linha15(c, LinhaPercentual)))
        c.problemas.InsereProblema(
            titulo, QString(), QStringLiteral("Percentual da DTP sobre RCL não está correto."),
            QStringLiteral("Revise valor informado pelo VADU ou revise o valor caso tenha "
                           "realizado importação dos dados do Anexo 15."));
}

void Critica16(ContextoCritica& c)
{
    using namespace Anexo16;
    const TabelaAnexo& t = Descricao16::Tabela();
    const QString& titulo = Descricao16::Titulo();
    const QString& bim = c.sessao.chavePeriodo();
    QList<int> campos;
    for (const LinhaDemonstrativo& l : CarregaLinhas(c.banco, Catalogo()))
        campos << l.campo;
    // Must come before the checks and the load below, which are to see the completed lines.
    CompletaMovimento(c.banco, Tabela(), c.sessao.periodo, campos);
    const int invalidos = CamposInvalidos(c, titulo, t, Descricao16::Catalogo());
    if (invalidos == 0 && c.banco
                              .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                           .arg(Identificador(t.nome), Identificador(t.periodo)),
                                       {bim})
                              .isNull())
        MovimentoAusente(c, titulo);
    // The period keys are compared as text, which follows time because year and bimester have a
    // fixed width: 201604 sorts before 201606. The update must run before CarregaMovimento, or v
    // would still hold the old third balance.
    const bool quadrimestral = c.sessao.periodicidadeRGF == QLatin1String("Q");
    // A quadrimestral report before the last bimester has no third quadrimester yet.
    if (quadrimestral && bim < QLatin1String("201606"))
        c.banco.executa(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3 = ?")
                            .arg(Identificador(t.nome), Identificador(t.coluna(SaldoAte3Quad)),
                                 Identificador(t.periodo)),
                        {bim});
    const ValoresLinhas v = CarregaMovimento(c.banco, Tabela(), c.sessao.periodo);
    // One of the three lines is enough to go on; the check ends only when all are absent.
    if (!v.contains(LinhaRcl) && !v.contains(LinhaLimite) && !v.contains(LinhaAlerta)) return;
    // Indexed by the column loop of compara, so it needs one name for each of the Colunas columns,
    // in the table's order.
    static const char* const nomes[] = {"SaldoExercicio", "Saldo1Q", "Saldo2Q", "Saldo3Q"};
    const auto compara = [&](int linha, qint64 percentual, const QString& nome,
                             const QString& formula) {
        for (int i = 0; i < Colunas; ++i) {
            // The third balance is compared only for a quadrimestral report after 201604; a report
            // of another periodicity skips it in every period.
            if (i == SaldoAte3Quad && !(quadrimestral && bim > QLatin1String("201604"))) continue;
            // The amounts must match exactly, not just in centavos as for the RCL of Annex 15. At
            // a rate of 54000 (54 %) an RCL of 1000,00 requires 540,00.
            if (ValorLinha(v, linha, i) ==
                Percentuais::Aplica(ValorLinha(v, LinhaRcl, i), percentual))
                continue;
            c.problemas.InsereProblema(
                titulo, QString(),
                QStringLiteral("Valor %1 gravado para '%2 ' não confere com o cálculo sobre a RCL. "
                               "Limite = %3*RCL")
                    .arg(QLatin1String(nomes[i]), nome, formula),
                (i == SaldoAte2Quad ? QStringLiteral(" ") : QString()) +
                    QStringLiteral("Abrir e gravar o anexo 16 para que seja recalculado o valor."));
        }
    };
    compara(LinhaLimite, PercentualSenado,
            QStringLiteral("LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL"),
            QStringLiteral("PercSenado"));
    // The alert rate depends on the menu type, while the Senate's rate above is the same for all.
    compara(LinhaAlerta, PercentualAlerta(RetornaTipoMenu(c.sessao)),
            QStringLiteral("LIMITE DE ALERTA"), QStringLiteral("PercAlerta"));
}
