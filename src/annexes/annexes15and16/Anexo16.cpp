/*
 * Loads, computes and replaces a period's debt amounts, held as a grid of lines by columns.
 * Carrega completes the stored rows, reads them, puts the RCL from the other statement on its line
 * and passes the grid to Totaliza. Grava runs the same Totaliza on the grid it receives before
 * rewriting the rows, so loaded and stored figures follow one calculation. What Carrega recomputes
 * reaches the database only through Grava.
 */
#include "Anexo16.h"

#include "Anexo15.h"
#include "Percentuais.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "platform/Banco.h"

namespace Anexo16 {

const TabelaMovimento& Tabela()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao16::Tabela(), 1, TotalLinhas);
    return t;
}

const CatalogoDemonstrativo& Catalogo()
{
    return Descricao16::Catalogo();
}

const QList<Formula>& Formulas()
{
    return Descricao16::Formulas();
}

bool FormaGeral(const QString& tipoMenu)
{
    // An empty type also takes the general form.
    return tipoMenu.isEmpty() || tipoMenu == QLatin1String("A") || tipoMenu == QLatin1String("F");
}

qint64 PercentualAlerta(const QString& tipoMenu)
{
    return tipoMenu == QLatin1String("A") || tipoMenu == QLatin1String("F") ? 108000 : 90000;
}

bool Semestral(const QString& periodicidadeRgf)
{
    // Any value but "Q", an empty one included, counts as semestral.
    return periodicidadeRgf != QLatin1String("Q");
}

const QList<Secao>& Secoes()
{
    static const QList<Secao> s{
        {"GridDivida", "Dívida Consolidada", 1, 11,
         "Erro ao tentar gravar dados de Divida Consolidada (I)."},
        {"GridDeducoes", "Dívida Consolidada", 12, 17,
         "Erro ao tentar gravar dados de Deduções (II)."},
        {"GridContratual", "Detalhamento da Dívida Contratual", 18, 30,
         "Erro ao tentar gravar dados de Dividas Contratuais (III)."},
        {"GridNaoIntegracaoDC", "Outros Valores não Integrantes da DC", 31, 35,
         "Erro ao tentar gravar dados de Não Integrantes da DC."},
        {"GridPrevidenciaria", "Regime Previdenciário", 36, 45,
         "Erro ao tentar gravar dados de Previdenciária."},
    };
    return s;
}

bool Digitada(int campo)
{
    if (campo < 1 || campo > TotalLinhas || (campo >= 12 && campo <= 17) || campo == 19)
        return false;
    for (const Formula& f : Formulas())
        if (f.campo == campo) return false;
    return true;
}

void Totaliza(ValoresLinhas& valores, const QString& tipoMenu, const QString& periodicidadeRgf)
{
    // Gives each line its four columns, so the indexing below stays in range.
    for (int l = 1; l <= TotalLinhas; ++l)
        valores[l].resize(Colunas);
    AplicaFormulas(Formulas(), valores, Colunas);
    const bool semestral = Semestral(periodicidadeRgf);
    for (int i = 0; i < Colunas; ++i) {
        const Moeda rcl = valores[LinhaRcl][i];
        const auto percentual = [&](int parte) {
            const Moeda p = Percentuais::De(valores[parte][i], rcl);
            return p < Moeda() ? Moeda() : p;
        };
        valores[14][i] = percentual(1);
        valores[15][i] = percentual(12);
        // Only the two limits are forced to zero here; the percentages depend on this column's
        // RCL, which Carrega clears. Elsewhere an RCL of 1,000.00 gives a limit of 1,200.00 and,
        // for "A", an alert of 1,080.00.
        const bool fora = semestral && i == SaldoAte3Quad;
        valores[LinhaLimite][i] = fora ? Moeda() : Percentuais::Aplica(rcl, PercentualSenado);
        valores[LinhaAlerta][i] =
            fora ? Moeda() : Percentuais::Aplica(rcl, PercentualAlerta(tipoMenu));
    }
}

Moeda RclAnexo15(const Banco& banco, const Bimestre& periodo)
{
    // Of several matching rows the lowest id wins.
    const QVariant v = banco.escalar(
        Descricao15::Sql(QStringLiteral("SELECT {liquidadas} FROM {movimento} WHERE "
                                        "{periodo} = ? AND {campo} = ? AND {pessoa} IS "
                                        "NULL ORDER BY {idMovimento} LIMIT 1")),
        {periodo.chave(), Anexo15::LinhaRcl});
    return Moeda::deBruto(v.toLongLong());
}

Dados Carrega(const Banco& banco, const Bimestre& periodo, const QString& tipoMenu,
              const QString& periodicidadeRgf)
{
    Dados d;
    CompletaMovimento(banco, Tabela(), periodo);
    for (const LinhaDemonstrativo& l : CarregaLinhas(banco, Catalogo()))
        if (l.campo >= 1 && l.campo <= TotalLinhas)
            d.linhas << LinhaDemonstrativo{l.campo, l.descricao, Digitada(l.campo)};
    d.valores = CarregaMovimento(banco, Tabela(), periodo);
    for (int l = 1; l <= TotalLinhas; ++l) {
        d.valores[l].resize(Colunas);
        if (Semestral(periodicidadeRgf)) d.valores[l][SaldoAte3Quad] = Moeda();
    }
    const Moeda rcl = RclAnexo15(banco, periodo);
    // Fill keeps the list's size, so the resize above must come first, and the semestral column is
    // cleared again afterwards.
    d.valores[LinhaRcl].fill(rcl);
    if (Semestral(periodicidadeRgf)) d.valores[LinhaRcl][SaldoAte3Quad] = Moeda();
    Totaliza(d.valores, tipoMenu, periodicidadeRgf);
    return d;
}

void Grava(const Banco& banco, const Bimestre& periodo, ValoresLinhas valores,
           const QString& tipoMenu, const QString& periodicidadeRgf, QString* etapa)
{
    QString ignorada;
    QString& passo = etapa ? *etapa : ignorada;
    Totaliza(valores, tipoMenu, periodicidadeRgf);
    const TabelaMovimento& t = Tabela();
    Transacao tr(banco);
    passo = ErroExclusao;
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(t.tabela), Identificador(t.colunaPeriodo)),
                  {periodo.chave()});
    // The period has no row left: completing a section's lines inserts them all.
    for (const Secao& s : Secoes()) {
        // Set before the insertion so a failure finds its own section's text; after a successful
        // save the last section's text remains.
        passo = QString::fromUtf8(s.erroGravacao);
        TabelaMovimento secao = t;
        secao.primeiro = s.primeira;
        secao.ultimo = s.ultima;
        CompletaMovimento(banco, secao, periodo, valores);
    }
    tr.confirma();
}

} // namespace Anexo16
