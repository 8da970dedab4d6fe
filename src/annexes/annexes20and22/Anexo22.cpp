/*
 * Builds a thirteen-line table of amounts and percentages by laying figures read from other
 * annexes' tables over the values the caller hands in. Calcula does the gathering: ColunaPeriodo
 * picks the balance column, LimitesDoOrgao and LimiteDivida give the rates that depend on the
 * body's code, and poe writes each cell. The revenue line has to be filled first, because two
 * percentages further down are divided by it. Calcula stores nothing; its result lasts only once
 * it is passed to Grava, which writes the cells as text that Carrega parses back.
 */
#include "Anexo22.h"

#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "annexes/statements/Anexo03.h"
#include "annexes/statements/Anexo17.h"
#include "annexes/statements/Anexo18.h"
#include "annexes/statements/Anexo19.h"
#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Percentual.h"
#include "platform/Valores.h"

#include <algorithm>

namespace Anexo22 {

namespace {

// A hundredth of a point is carried as a cent, so 4655 becomes 46,55.
Moeda pct(qint64 centesimos)
{
    return Moeda::deCentavos(centesimos);
}

// The limits of personnel spending by body code: whole codes first, then the
// first letter.
struct LimiteCodigo
{
    // The length of the code chooses the match: a key of several characters must equal the whole
    // body code, a single letter only has to begin it.
    const char* codigo;
    qint64 maximo; // in hundredths of a point
    qint64 prudencial;
};
// The first match wins, so "L001" must stay ahead of "L"; after it, the wider key would give that
// body 0,62 instead of 2,38.
constexpr LimiteCodigo LimitesPorCodigo[] = {
    {"L001", 238, 226}, {"D005", 200, 190}, {"D006", 200, 190}, {"P", 5400, 5130},
    {"C", 600, 570},    {"J", 600, 570},    {"G", 4900, 4655},  {"L", 62, 59},
};

// Writes one cell and leaves the line's other cell alone. The resize comes first because v[campo]
// creates an empty line when the number is new, and indexing it would run past its end.
void poe(ValoresLinhas& v, int campo, int coluna, Moeda m)
{
    v[campo].resize(Colunas);
    v[campo][coluna] = m;
}

// Built on the first call and shared by later ones, so the description is converted once per run.
const TabelaMovimento& tabela18()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao18::Tabela(), 1, Anexo18::Linhas);
    return t;
}

} // namespace

// Walks the table in order on the trimmed code. "P123" begins with "P" and gets 54,00 and 51,30;
// "L002" is not "L001" and falls to "L", 0,62 and 0,59; "D007" gets nothing, since D has no
// one-letter entry.
std::optional<LimitesPessoal> LimitesDoOrgao(const QString& codigoOrgao)
{
    const QString codigo = codigoOrgao.trimmed();
    for (const LimiteCodigo& l : LimitesPorCodigo) {
        const QString chave = QString::fromLatin1(l.codigo);
        if (chave.size() > 1 ? codigo == chave : codigo.startsWith(chave))
            return LimitesPessoal{pct(l.maximo), pct(l.prudencial)};
    }
    return std::nullopt;
}

// Only the first letter decides. On an empty result Calcula leaves the percentage of the debt
// limit line as it was.
std::optional<Moeda> LimiteDivida(const QString& codigoOrgao)
{
    if (codigoOrgao.startsWith(QLatin1Char('P'))) return Moeda::deInteiro(120);
    if (codigoOrgao.startsWith(QLatin1Char('G'))) return Moeda::deInteiro(200);
    return std::nullopt;
}

// For "A" and "F" the halved bimester serves directly as the column number: bimesters 01 to 06
// give 0, 1, 1, 2, 2, 3, and the maximum lifts the 0 of bimester 01 to the first column. This ties
// the result to the numbering of Annex 16's columns, and Calcula uses the same index on Annex 17.
int ColunaPeriodo(const QString& tipoMenu, const Bimestre& bimReferencia)
{
    const int bimestre = bimReferencia.numero();
    if (tipoMenu == QLatin1String("A") || tipoMenu == QLatin1String("F"))
        return std::max(int(Anexo16::SaldoAte1Quad), bimestre / 2);
    return bimestre == 6 ? Anexo16::SaldoAte2Quad : Anexo16::SaldoAte1Quad;
}

Moeda PercentualInteiro(Moeda parte, Moeda rcl)
{
    if (rcl <= Moeda()) return Moeda();
    const qint64 b = PercentualDe(parte, rcl).bruto();
    // Integer division cuts towards zero and the remainder keeps the sign, hence the two mirrored
    // tests below. With 13,5 the whole part is 13 and the rest exactly half; 13 is odd, so the
    // result is 14. With -12,5 the even -12 stays.
    qint64 inteiro = b / Moeda::Escala;
    const qint64 resto = b % Moeda::Escala;
    const qint64 meio = Moeda::Escala / 2;
    if (resto > meio || (resto == meio && inteiro % 2 != 0)) ++inteiro;
    if (resto < -meio || (resto == -meio && inteiro % 2 != 0)) --inteiro;
    return Moeda::deInteiro(inteiro);
}

// The percentages set here are those that are the same for every body; the limits that depend on
// the body's code stay at zero until Calcula fills them.
ValoresLinhas Iniciais()
{
    ValoresLinhas v = LinhasZeradas(1, Linhas, Colunas);
    v[LinhaRcl][Percentual] = Moeda::deInteiro(100);
    v[LinhaLimiteGarantias][Percentual] = Moeda::deInteiro(22);
    v[LinhaLimiteOperacoes][Percentual] = Moeda::deInteiro(16);
    v[LinhaLimiteAntecipacao][Percentual] = Moeda::deInteiro(7);
    return v;
}

// Each source is tested for the row before its cell is written, which is how a typed or earlier
// value survives a missing annex. The values are changed in place through v, a reference into the
// result.
Dados Calcula(const Banco& banco, const Contexto& c, ValoresLinhas atuais)
{
    Dados d;
    ValoresLinhas& v = d.valores;
    v = std::move(atuais);
    // Gives all thirteen lines both cells, whatever the caller passed, so the direct indexing of
    // the revenue and credit lines below stays in range.
    for (int l = 1; l <= Linhas; ++l)
        v[l].resize(Colunas);
    const Bimestre& bim = c.bimReferencia;
    const int k = ColunaPeriodo(c.tipoMenu, bim);
    const bool camara = c.pastaDados.startsWith(QLatin1Char('C'));
    const auto falta = [&d](const char* anexo) { d.semMovimento << QString::fromLatin1(anexo); };

    // The current net revenue: Annex 03's twelve months where it is due, else
    // the revenue Annex 15 keeps.
    const QMap<QPair<int, int>, Moeda> pessoal = Anexo15::LinhasDoOrgao(banco, bim);
    // The two sources are exclusive: when Annex 03 is due but has no figure, the revenue keeps its
    // value and Annex 15 is not used in its place.
    if (c.anexo03Devido) {
        if (const std::optional<Moeda> rcl = Anexo03::Rcl(banco, bim))
            poe(v, LinhaRcl, Valor, *rcl);
        else
            falta("Anexo 03");
    } else if (pessoal.contains({Anexo15::VarianteOrgao, Anexo15::LinhaRcl})) {
        poe(v, LinhaRcl, Valor, pessoal.value({Anexo15::VarianteOrgao, Anexo15::LinhaRcl}));
    }

    // Personnel spending: the body's own total by its variant, the limits of the general one.
    const int variante = Anexo15::VarianteDoMenu(c.tipoMenu);
    // The general variant takes its total from LinhaDtp, the others from LinhaLiquida. Only this
    // total follows the menu type.
    const int linhaTotal =
        variante == Anexo15::VarianteOrgao ? Anexo15::LinhaDtp : Anexo15::LinhaLiquida;
    if (pessoal.isEmpty()) falta("Anexo 15");
    const auto pessoa = [&](int varianteLinha, int linha, int campo, int coluna) {
        const auto chave = qMakePair(varianteLinha, linha);
        if (pessoal.contains(chave)) poe(v, campo, coluna, pessoal.value(chave));
    };
    pessoa(variante, linhaTotal, LinhaDtp, Valor);
    pessoa(Anexo15::VarianteOrgao, Anexo15::LinhaPercentual, LinhaDtp, Percentual);
    pessoa(Anexo15::VarianteOrgao, Anexo15::LinhaMaximo, LinhaMaximo, Valor);
    pessoa(Anexo15::VarianteOrgao, Anexo15::LinhaPrudencial, LinhaPrudencial, Valor);
    // Comes after the Annex 15 rows and touches only the percentage cells, so the limit amounts
    // read above remain.
    if (const std::optional<LimitesPessoal> l = LimitesDoOrgao(c.codigoOrgao)) {
        poe(v, LinhaMaximo, Percentual, l->maximo);
        poe(v, LinhaPrudencial, Percentual, l->prudencial);
    }

    // Consolidated net debt. A legislature's folder reports no Senate limit.
    const ValoresLinhas divida = CarregaMovimento(banco, Anexo16::Tabela(), bim);
    if (divida.isEmpty()) falta("Anexo 16");
    if (divida.contains(12)) poe(v, LinhaDcl, Valor, ValorLinha(divida, 12, k));
    if (divida.contains(15)) poe(v, LinhaDcl, Percentual, ValorLinha(divida, 15, k));
    if (divida.contains(Anexo16::LinhaLimite))
        poe(v, LinhaLimiteDcl, Valor,
            camara ? Moeda() : ValorLinha(divida, Anexo16::LinhaLimite, k));
    if (const std::optional<Moeda> limite = LimiteDivida(c.codigoOrgao))
        poe(v, LinhaLimiteDcl, Percentual, *limite);

    // Guarantees.
    const ValoresLinhas garantias =
        CarregaMovimento(banco, Anexo17::Tabela(Anexo17::Forma::Geral), bim);
    if (garantias.isEmpty()) falta("Anexo 17");
    if (garantias.contains(Anexo17::LinhaTotal))
        poe(v, LinhaGarantias, Valor, ValorLinha(garantias, Anexo17::LinhaTotal, k));
    if (garantias.contains(Anexo17::LinhaPercentual)) {
        if (camara)
            poe(v, LinhaGarantias, Valor, Moeda());
        else
            poe(v, LinhaGarantias, Percentual, ValorLinha(garantias, Anexo17::LinhaPercentual, k));
    }
    if (garantias.contains(Anexo17::LinhaLimite))
        poe(v, LinhaLimiteGarantias, Valor,
            camara ? Moeda() : ValorLinha(garantias, Anexo17::LinhaLimite, k));
    // Set again on each run, even without Annex 17 rows, because the incoming values may hold
    // another percentage.
    poe(v, LinhaLimiteGarantias, Percentual, Moeda::deInteiro(22));

    // Credit operations, up to the quadrimester, as percentages of the revenue shown.
    // On Annex 18's last tab the first column is the amount and the second its
    // rate: the Senate's limits are amounts here, their rates fixed beside them.
    const ValoresLinhas operacoes = CarregaMovimento(banco, tabela18(), bim);
    if (operacoes.isEmpty()) falta("Anexo 18");
    // Each entry gives the Annex 18 line, the line it feeds here and the column to read.
    for (const auto& [linha, campo, coluna] : {std::tuple{1, LinhaOperacoes, Anexo18::B},
                                               {11, LinhaAntecipacao, Anexo18::B},
                                               {33, LinhaLimiteOperacoes, Anexo18::A},
                                               {36, LinhaLimiteAntecipacao, Anexo18::A}})
        if (operacoes.contains(linha)) poe(v, campo, Valor, ValorLinha(operacoes, linha, coluna));
    // Taken only now, when the revenue line has its final value. The two rates are recomputed even
    // if Annex 18 has no rows, since the revenue may have changed: 45.000,00 over 1.000.000,00 is
    // 4,5 and is stored as 4.
    const Moeda rcl = EmCentavos(v[LinhaRcl][Valor]);
    for (int campo : {LinhaOperacoes, LinhaAntecipacao})
        poe(v, campo, Percentual, PercentualInteiro(EmCentavos(v[campo][Valor]), rcl));
    poe(v, LinhaLimiteOperacoes, Percentual, Moeda::deInteiro(16));
    poe(v, LinhaLimiteAntecipacao, Percentual, Moeda::deInteiro(7));

    // Unpaid commitments of the year against the net cash.
    const Anexo19::RestosECaixa restos = Anexo19::RestosDoExercicio(banco, bim);
    if (!restos.presente) falta("Anexo 19");
    // On this line the percentage cell carries an amount, the net cash, so it must not be treated
    // as a rate.
    poe(v, LinhaRestos, Valor, restos.rpenlExercicio);
    poe(v, LinhaRestos, Percentual, restos.caixaLiquida);
    d.semMovimento.sort();
    return d;
}

// The old rows go first, and both steps share the transaction, so a failure between them does not
// leave the bimester with only some of its lines.
void Grava(const Banco& banco, const Bimestre& bimReferencia, const ValoresLinhas& valores)
{
    const TabelaAnexo& t = Descricao22::Tabela();
    Transacao tr(banco);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(t.nome), Identificador(t.periodo)),
                  {bimReferencia.chave()});
    const QString insere =
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
            .arg(Identificador(t.nome), Identificador(t.periodo), Identificador(t.campo()),
                 Identificador(t.coluna(Descricao22::ColunaValor)),
                 Identificador(t.coluna(Descricao22::ColunaPercentual)));
    // Runs over the fixed line numbers, not over the map, so thirteen rows are written even if the
    // map has fewer.
    for (int campo = 1; campo <= Linhas; ++campo)
        banco.executa(insere, {bimReferencia.chave(), campo,
                               FormataValor(ValorLinha(valores, campo, Valor)),
                               FormataValor(ValorLinha(valores, campo, Percentual))});
    tr.confirma();
}

// The two cells are inserted in the order of the Coluna enum, so the SELECT must keep amount
// before percentage. If a line number were stored twice, the row read last would stay.
ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia)
{
    const TabelaAnexo& t = Descricao22::Tabela();
    ValoresLinhas r;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                 .arg(Identificador(t.campo()), Identificador(t.coluna(Descricao22::ColunaValor)),
                      Identificador(t.coluna(Descricao22::ColunaPercentual)), Identificador(t.nome),
                      Identificador(t.periodo)),
             {bimReferencia.chave()});
         !c.eof(); c.proximo())
        r.insert(int(c.inteiro(0)), {ValorDigitado(c.texto(1)), ValorDigitado(c.texto(2))});
    return r;
}

} // namespace Anexo22
