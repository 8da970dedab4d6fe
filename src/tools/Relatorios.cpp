#include "Relatorios.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Conversoes.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QString Origem = QStringLiteral("Relatórios");

// The nineteen keys "Anexo NN" that follow one rule.
const int Simples[] = {6, 7, 8, 9, 10, 15, 18, 19, 24, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39};

QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

namespace Relatorios {

QStringList Chaves()
{
    QStringList c{QStringLiteral("Anexo 01 (Despesa)"), QStringLiteral("Anexo 02"),
                  QStringLiteral("Anexo 03"), QStringLiteral("Anexo 04"), QStringLiteral("Anexo 05")};
    for (int n : {6, 7, 8, 9, 10}) c << QStringLiteral("Anexo ") + doisDigitos(n);
    c << QStringLiteral("Anexo 11") << QStringLiteral("Anexo 12") << QStringLiteral("Anexo 13");
    for (const char* t : {"(Empenhos)", "(Liquidações)", "(Pagamentos)", "(Anulações de Empenho)",
                          "(Anulações de Liquidações)", "(Anulações de Pagamentos)"})
        c << QStringLiteral("Anexo 14 ") + QString::fromUtf8(t);
    c << QStringLiteral("Anexo 15") << QStringLiteral("Anexo 16") << QStringLiteral("Anexo 17")
      << QStringLiteral("Anexo 18") << QStringLiteral("Anexo 19") << QStringLiteral("Anexo 20");
    for (const char* t : {"(Convênios Firmados)", "(Aditivos)", "(Execução)"})
        c << QStringLiteral("Anexo 21 ") + QString::fromUtf8(t);
    c << QStringLiteral("Anexo 22") << QStringLiteral("Anexo 24")
      << QStringLiteral("Anexo 25 (Suprimento de Fundos)")
      << QStringLiteral("Anexo 25 (Prestação de Contas)") << QStringLiteral("Anexo 26")
      << QStringLiteral("Anexo 27");
    for (const char* t : {"(Aquisição)", "(Cessão)", "(Locação)"})
        c << QStringLiteral("Anexo 28") + QString::fromUtf8(t);
    for (int n = 29; n <= 37; ++n) c << QStringLiteral("Anexo ") + QString::number(n);
    c << QStringLiteral("Anexo 39");
    return c;
}

QStringList Modelos()
{
    QStringList m;
    for (int n : Simples) m << QStringLiteral("Anexo") + doisDigitos(n) + QStringLiteral(".rpt");
    for (const char* t :
         {"Anexo1D", "Anexo02", "Anexo03", "Anexo04", "Anexo05", "Anexo11est", "Anexo11",
          "Anexo12Mun", "Anexo12", "Anexo13c", "Anexo14Est", "Anexo14Mun", "Anexo14L",
          "Anexo14P_Sas", "Anexo14P", "Anexo14A", "Anexo14AL", "Anexo14AP_Sas", "Anexo14AP",
          "Anexo16S", "Anexo16Q", "Anexo17mn", "Anexo17", "Anexo20", "Anexo21", "Anexo21A",
          "Anexo21E", "Anexo22", "Anexo25", "Anexo25P", "Anexo26", "Anexo27c",
          "Anexo28Aquisicao", "Anexo28Cessao", "Anexo28Locacao"})
        m << QString::fromLatin1(t) + QStringLiteral(".rpt");
    return m;
}

std::optional<Escolha> SelecionaRelatorio(const QString& chave, const QString& B, const QString& P,
                                          const DadosOrgaoRelatorio& o)
{
    Escolha e;
    e.selecao = B;
    auto modelo = [&e](const QString& nome) {
        e.modelo = nome + QStringLiteral(".rpt");
        return std::optional<Escolha>(e);
    };
    for (int n : Simples)
        if (chave == QStringLiteral("Anexo ") + doisDigitos(n))
            return modelo(QStringLiteral("Anexo") + doisDigitos(n));
    const QString tipo = o.tipoMenu.toString();
    const bool menuPleno = o.tipoMenu.isNull() || tipo == QLatin1String("A") || tipo == QLatin1String("F");
    struct Linha
    {
        const char* chave;
        QString modelo;
    };
    const Linha tabela[] = {
        {"Anexo 01 (Despesa)", QStringLiteral("Anexo1D")},
        {"Anexo 02", QStringLiteral("Anexo02")},
        {"Anexo 11", o.codigo.startsWith(QLatin1Char('G')) ? QStringLiteral("Anexo11est") : QStringLiteral("Anexo11")},
        {"Anexo 12", o.codigo.startsWith(QLatin1Char('P')) ? QStringLiteral("Anexo12Mun") : QStringLiteral("Anexo12")},
        {"Anexo 13", QStringLiteral("Anexo13c")},
        {"Anexo 14 (Empenhos)", o.esfera == QLatin1String("E") ? QStringLiteral("Anexo14Est") : QStringLiteral("Anexo14Mun")},
        {"Anexo 14 (Liquidações)", QStringLiteral("Anexo14L")},
        {"Anexo 14 (Pagamentos)", o.sociedade ? QStringLiteral("Anexo14P_Sas") : QStringLiteral("Anexo14P")},
        {"Anexo 14 (Anulações de Empenho)", QStringLiteral("Anexo14A")},
        {"Anexo 14 (Anulações de Liquidações)", QStringLiteral("Anexo14AL")},
        {"Anexo 14 (Anulações de Pagamentos)", o.sociedade ? QStringLiteral("Anexo14AP_Sas") : QStringLiteral("Anexo14AP")},
        {"Anexo 16", o.periodicidade.startsWith(QLatin1Char('S')) ? QStringLiteral("Anexo16S") : QStringLiteral("Anexo16Q")},
        {"Anexo 17", menuPleno ? QStringLiteral("Anexo17") : QStringLiteral("Anexo17mn")},
        {"Anexo 20", QStringLiteral("Anexo20")},
        {"Anexo 21 (Convênios Firmados)", QStringLiteral("Anexo21")},
        {"Anexo 21 (Aditivos)", QStringLiteral("Anexo21A")},
        {"Anexo 21 (Execução)", QStringLiteral("Anexo21E")},
        {"Anexo 22", QStringLiteral("Anexo22")},
        {"Anexo 25 (Suprimento de Fundos)", QStringLiteral("Anexo25")},
        {"Anexo 25 (Prestação de Contas)", QStringLiteral("Anexo25P")},
        {"Anexo 26", QStringLiteral("Anexo26")},
        {"Anexo 27", QStringLiteral("Anexo27c")},
    };
    for (const Linha& l : tabela)
        if (chave == QString::fromUtf8(l.chave)) return modelo(l.modelo);
    if (chave == QLatin1String("Anexo 03")) {
        e.anexo03 = true;
        e.selecao = P;
        return modelo(QStringLiteral("Anexo03"));
    }
    if (chave == QLatin1String("Anexo 04")) {
        e.valores.insert(QStringLiteral("bimestre"), B);
        return modelo(QStringLiteral("Anexo04"));
    }
    if (chave == QLatin1String("Anexo 05")) {
        e.valores.insert(QStringLiteral("for_bimreferencia"), B);
        return modelo(QStringLiteral("Anexo05"));
    }
    // The vehicle reports always show the open period.
    const std::pair<const char*, const char*> veiculos[] = {
        {"Anexo 28(Aquisição)", "Anexo28Aquisicao"},
        {"Anexo 28(Cessão)", "Anexo28Cessao"},
        {"Anexo 28(Locação)", "Anexo28Locacao"}};
    for (const auto& [k, m] : veiculos)
        if (chave == QString::fromUtf8(k)) {
            e.selecao = P;
            return modelo(QString::fromLatin1(m));
        }
    return std::nullopt;
}

std::optional<int> LeCopias(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?\\d*\\.?\\d+|[+-]?\\d+\\.?)"));
    const QRegularExpressionMatch r = numero.match(texto);
    if (!r.hasMatch()) return 0;
    const double v = r.captured(1).toDouble();
    const double inteiro = std::nearbyint(v); // the default mode rounds halves to even
    if (inteiro > 32767 || inteiro < -32768) return std::nullopt;
    return int(inteiro);
}

MesesPeriodo Meses(const QString& periodo)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{4})(0[1-6])$"));
    const QRegularExpressionMatch r = forma.match(periodo);
    if (!r.hasMatch())
        throw Erro(Origem, 0, QStringLiteral("Não há um bimestre aberto (%1).").arg(periodo));
    const int ano = r.captured(1).toInt();
    const int ultimo = r.captured(2).toInt() * 2;
    MesesPeriodo m;
    for (int k = 1; k <= 12; ++k) {
        int mes = ultimo - (12 - k);
        int a = ano;
        if (mes <= 0) {
            mes += 12;
            --a;
        }
        m.chaves << doisDigitos(mes) + QString::number(a);
        m.nomes << doisDigitos(mes) + QLatin1Char('/') + QString::number(a);
    }
    return m;
}

QStringList PreparaAnexo03(const Banco& banco, const QString& P, const QString& esfera)
{
    if (esfera.trimmed().isEmpty())
        throw Erro(Origem, 0, QStringLiteral("A esfera do órgão não pôde ser lida."));
    const MesesPeriodo meses = Meses(P);
    Transacao t(banco);
    banco.executa(ComNomesAnexo03(QStringLiteral("DELETE FROM {temp}")));
    banco.executa(ComNomesAnexo03(QStringLiteral(
                      "INSERT INTO {temp} (Campo, Descricao) SELECT {campoCatalogo}, {descricaoCatalogo} "
                      "FROM {catalogo} WHERE {esfera} = 'EM' OR {esfera} = ? ORDER BY rowid")),
                  {esfera.trimmed()});
    const QString valor = ComNomesAnexo03(
        QStringLiteral("COALESCE((SELECT {valor} FROM {movimento} m WHERE m.{anoMes} = ? AND "
                       "m.{campo} = {temp}.Campo AND m.{periodo} = ? ORDER BY m.{idMovimento} LIMIT 1), 0)"));
    QStringList sets;
    QVariantList parametros;
    for (int k = 1; k <= 12; ++k) {
        sets << QStringLiteral("m%1 = ").arg(k) + valor;
        parametros << meses.chaves.at(k - 1) << P;
    }
    sets << QStringLiteral("pa = ") + valor;
    parametros << QStringLiteral("PA") + Bimestre::DaChave(P).textoNumero() << P;
    banco.executa(ComNomesAnexo03(QStringLiteral("UPDATE {temp} SET ")) + sets.join(QStringLiteral(", ")),
                  parametros);
    t.confirma();
    return meses.nomes;
}

void PreparaReceitaTemp(const Banco& banco, const QString& bimTela)
{
    const QString periodo = FormataBimReferencia(bimTela);
    Transacao t(banco);
    banco.executa(QStringLiteral("DELETE FROM tabReceitaTemp"));
    // One group row per STN group: the sums over the period's lines whose
    // code begins with the group (as SomaReceitaAnexo1R adds them), in one pass.
    QStringList somas;
    QVariantList parametros{bimTela};
    for (const QString& coluna : Descricao01::Receita().nomes()) {
        somas << ComTabelasAnexo01(QStringLiteral("(SELECT COALESCE(sum(m.%1), 0) FROM {receita} m "
                                "WHERE m.{periodo} = ? AND substr(m.{codigoReceita}, 1, "
                                "length(c.grupo_stn)) = c.grupo_stn)"))
                     .arg(Identificador(coluna));
        parametros << periodo;
    }
    banco.executa(QStringLiteral("INSERT INTO tabReceitaTemp (BimReferencia, Grupo, Descricao, "
                                 "PrevisaoInicial, PrevisaoAtualizada, RecRel_NoBimestre, RecRel_AteoBim) "
                                 "SELECT ?, c.grupo_stn, printf('%*s', 3 * length(c.grupo_stn), '') || "
                                 "COALESCE(c.descricao, ''), ") +
                      somas.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM tabReceitaCodigoNovo c WHERE length(c.grupo_stn) > 0 "
                                     "ORDER BY c.rowid"),
                  parametros);
    banco.executa(
        ComTabelasAnexo01(QStringLiteral("INSERT INTO tabReceitaTemp (BimReferencia, Grupo, Descricao, PrevisaoInicial, "
                       "PrevisaoAtualizada, RecRel_NoBimestre, RecRel_AteoBim) "
                       "SELECT ?, m.{codigoReceita}, ? || COALESCE(c.descricao, ''), "
                       "m.{previstoInicial}, m.{previstoAtualizado}, m.{realizadoBimestre}, "
                       "m.{realizadoExercicio} FROM {receita} m "
                       "LEFT JOIN tabReceitaCodigoNovo c ON c.codigo = m.{codigoReceita} "
                       "WHERE m.{periodo} = ? ORDER BY m.rowid")),
        {bimTela, QString(18, QLatin1Char(' ')), periodo});
    t.confirma();
}

SubtotaisReceita SomaSubtotais(const Banco& banco, const QString& periodo)
{
    const Consulta c = banco.consulta(
        ComTabelasAnexo01(QStringLiteral("SELECT substr({codigoReceita}, 1, 1) = '9' AS deducao, "
                       "COALESCE(sum({previstoInicial}), 0), COALESCE(sum({previstoAtualizado}), 0), "
                       "COALESCE(sum({realizadoBimestre}), 0), COALESCE(sum({realizadoExercicio}), 0) "
                       "FROM {receita} WHERE {periodo} = ? GROUP BY deducao")),
        {periodo});
    qint64 r[4] = {}, d[4] = {};
    Consulta linhas = c;
    for (; !linhas.eof(); linhas.proximo())
        for (int i = 0; i < 4; ++i) (linhas.inteiro(0) ? d : r)[i] = linhas.inteiro(i + 1);
    auto sub = [&](int i) { return Moeda::deBruto(r[i] - std::llabs(d[i])); };
    SubtotaisReceita s;
    s.previstoInicial = sub(0);
    s.previstoAtualizado = sub(1);
    s.realizadoBimestre = sub(2);
    s.realizadoExercicio = sub(3);
    s.saldo = s.previstoAtualizado - s.realizadoExercicio;
    return s;
}

ValoresRelatorio ValoresReceita(const SubtotaisReceita& s, bool sintetico)
{
    auto texto = [](Moeda m) { return Relatorio::FormataMoeda(QVariant(m.bruto())); };
    ValoresRelatorio v{
        {QStringLiteral("for_SubTotal_ValorPrevistoInicial"), texto(s.previstoInicial)},
        {QStringLiteral("for_SubTotal_ValorPrevistoAtualizado"), texto(s.previstoAtualizado)},
        {QStringLiteral("for_SubTotal_ValorRealizadoBimestre"), texto(s.realizadoBimestre)},
        {QStringLiteral("for_SubTotal_ValorRealizadoExercicio"), texto(s.realizadoExercicio)},
        {QStringLiteral("for_SubTotal_SaldoaRealizar"), texto(s.saldo)}};
    if (sintetico) v.insert(QStringLiteral("for_totalarealizar"), texto(s.saldo));
    return v;
}

} // namespace Relatorios
