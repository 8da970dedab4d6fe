// Annexes 03 to 06 of the generic import: current net revenue, the own pension
// scheme, nominal and primary results, written by line number of the period.
#include "Importacoes.h"

#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "annexes/statements/descricao/DescricaoAnexo06.h"
#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

#include "platform/Banco.h"
#include "platform/Valores.h"

namespace {

// The named columns of the table at zero, in a line's amounts.
void Zeros(QVector<std::optional<Moeda>>& valores, const TabelaMovimento& t,
           const QStringList& colunas)
{
    for (const QString& n : colunas)
        if (const qsizetype i = t.colunas.indexOf(n); i >= 0) valores[i] = Moeda();
}

} // namespace

namespace {

// A month as the annex keys it, two digits of the month then four of the year
// ("022016"), or a mark of the catalogue's rows: "TOT" or "PA" and the bimester.
bool MesDoAnexo03(const QString& texto)
{
    const QStringView t = QStringView(texto).trimmed();
    const auto bimestre = [](QStringView b) {
        const std::optional<qint64> n = LeDigitos(b);
        return b.size() == 2 && n && *n >= 1 && *n <= 6;
    };
    if (t.startsWith(u"TOT")) return bimestre(t.sliced(3));
    if (t.startsWith(u"PA")) return bimestre(t.sliced(2));
    const std::optional<qint64> mes = t.size() == 6 ? LeDigitos(t.first(2)) : std::nullopt;
    return mes && *mes >= 1 && *mes <= 12 && LeDigitos(t.sliced(2));
}

} // namespace

ImportadorAnexo ImportadorGenerico03(const Sessao&)
{
    ImportadorAnexo i = BaseGenerica(3, {Descricao03::Tabela().nome});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 4), Bruto(QStringLiteral("AnoMes"), 7, 6),
                      Valor(QStringLiteral("Valor"), 26)};
    };
    i.criticaNaSessao = [](const Sessao& s, const CamposLinha& c, QChar, int numeroLinha,
                           LogImportacao& log) {
        const QString rotulo = QStringLiteral("Receita Corrente Líquida - RCL (Anexo 3) - Num. "
                                              "Linha : ") +
                               QString::number(numeroLinha);
        int falha = 0;
        // The catalogue's codes have one to four digits and the files place them
        // left or right in their four columns: the code is compared without the
        // blanks, as it is stored.
        const QString campo = c.value(QStringLiteral("Campo")).trimmed();
        if (campo.isEmpty() ||
            !s.banco
                 .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                              .arg(Identificador(Descricao03::Catalogo().tabela),
                                   Identificador(Descricao03::Catalogo().colunaCampo)),
                          {campo})
                 .isValid()) {
            log.grava(rotulo, QStringLiteral("Campo não informado ou inválido."));
            falha = -1;
        }
        // A month of another form would be stored and then deleted by the
        // generation's repair: it is refused here, where the line can be named.
        const QString mes = c.value(QStringLiteral("AnoMes"));
        if (!MesDoAnexo03(mes)) {
            log.grava(rotulo, QStringLiteral("Campo AnoMes (colunas 7 a 12) inválido: '") +
                                  mes.trimmed() +
                                  QStringLiteral("'. Informe o mês e o ano, mmaaaa (022016)."));
            falha = -1;
        }
        return falha;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& ctx) {
        static const TabelaMovimento t = TabelaMovimento::De(Descricao03::Tabela(), 0, 0);
        LinhaImportada l;
        l.campo = c.value(QStringLiteral("Campo")).trimmed();
        // "PA" and "TOT" keys are shorter than the six columns.
        l.outrasChaves = {
            {Descricao03::Tabela().chaves.at(1), c.value(QStringLiteral("AnoMes")).trimmed()}};
        l.valores = {ValorRegra(c.value(QStringLiteral("Valor")))};
        GravaLinhaImportada(*ctx.execucao, t, l);
    };
    return i;
}

namespace {

// The forecast columns a revenue record carries: every one but the bimester's.
const TabelaAnexo& Receita04 = Descricao04::Receita();
const TabelaAnexo& Despesa04 = Descricao04::Despesa();
const QStringList Previsao = Receita04.nomes({0, 1, 3, 4});
const QStringList Dotacao = Despesa04.nomes();
const QString Receitas04 = Receita04.nome;
const QString Despesas04 = Despesa04.nome;
const TabelaMovimento& Receitas04Linhas()
{
    static const TabelaMovimento t = TabelaMovimento::De(Receita04, 0, 0);
    return t;
}
const TabelaMovimento& Despesas04Linhas()
{
    static const TabelaMovimento t = TabelaMovimento::De(Despesa04, 0, 0);
    return t;
}

} // namespace

ImportadorAnexo ImportadorGenerico04(const Sessao&)
{
    ImportadorAnexo i = BaseGenerica(4, {Receitas04, Despesas04});
    i.outrosMovimentos = {{Despesas04, Despesa04.periodo}};
    i.layout = [](QChar tipo) {
        const Layout campo{Bruto(QStringLiteral("Campo"), 3, 2)};
        switch (tipo.unicode()) {
        case u'1':
        case u'2':
            return campo + Valores(12, Previsao);
        case u'7':
            return campo + Valores(12, Previsao.mid(2));
        case u'5':
        case u'6':
            return campo + Valores(12, {QStringLiteral("Valor")});
        case u'3':
        case u'4':
            return campo + Valores(12, Dotacao);
        default:
            return Layout();
        }
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        const TabelaMovimento& receitas = Receitas04Linhas();
        LinhaImportada l;
        l.valores.resize(receitas.colunas.size());
        // One amount, in the column named.
        const auto um = [&](const QString& coluna) {
            const Moeda v = ValorRegra(c.value(QStringLiteral("Valor")));
            if (const qsizetype k = receitas.colunas.indexOf(coluna); k >= 0) l.valores[k] = v;
        };
        const auto grava = [&](const TabelaMovimento& t) {
            l.campo = NumeroRegra(c.value(QStringLiteral("Campo")));
            GravaLinhaImportada(*contexto.execucao, t, l);
        };
        switch (tipo.unicode()) {
        case u'1':
        case u'2':
            l.valores = ValoresDaLinha(c, receitas, Previsao);
            grava(receitas);
            break;
        case u'3':
        case u'4':
            l.valores = ValoresDaLinha(c, Despesas04Linhas(), Dotacao);
            grava(Despesas04Linhas());
            break;
        case u'5':
            um(Previsao.at(0));
            Zeros(l.valores, receitas, Previsao.mid(1));
            grava(receitas);
            break;
        case u'6':
            Zeros(l.valores, receitas, Previsao.mid(0, 3));
            um(Previsao.at(3));
            grava(receitas);
            break;
        case u'7':
            l.valores = ValoresDaLinha(c, receitas, Previsao.mid(2));
            Zeros(l.valores, receitas, Previsao.mid(0, 2));
            grava(receitas);
            break;
        default:
            break; // another record type is passed over
        }
    };
    // Every line of the statement has its row once the file is in.
    i.aoConcluir = [](ContextoLinha& contexto) {
        for (int n = 1; n <= 86; ++n) {
            const bool despesa = (n >= 28 && n <= 46) || n >= 82;
            const TabelaMovimento& t = despesa ? Despesas04Linhas() : Receitas04Linhas();
            LinhaImportada l;
            l.campo = n;
            l.valores.resize(t.colunas.size());
            Zeros(l.valores, t, despesa ? Dotacao : Previsao);
            GravaLinhaImportada(*contexto.execucao, t, l, false);
        }
    };
    return i;
}

ImportadorAnexo ImportadorGenerico05(const Sessao&)
{
    static const QStringList valores = Descricao05::Tabela().nomes();
    ImportadorAnexo i = BaseGenerica(5, {Descricao05::Tabela().nome});
    // The statement has 22 lines, numbered in order in columns 3-4.
    i.verificaLinhaArquivo = [](QByteArrayView linha, int contagem) {
        return CortaColunas(linha, 3, 2).trimmed().toInt() == contagem
                   ? QString()
                   : QStringLiteral("O Arquivo selecionado contém dados inválidos para o Anexo 05. "
                                    "Verifique a ordem numérica das colunas 3 e 4.");
    };
    i.verificaContagem = [](int contagem) {
        return contagem == 23
                   ? QString()
                   : QStringLiteral("O Arquivo selecionado não contém todos os dados do Anexo 05.");
    };
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2), Bruto(QStringLiteral("Linha"), 1, 0)} +
               Valores(12, valores);
    };
    i.criticaNaSessao = [](const Sessao& s, const CamposLinha& c, QChar, int numeroLinha,
                           LogImportacao& log) {
        if (!c.value(QStringLiteral("Linha")).contains(u'\t')) return 0;
        log.grava(QStringLiteral("Dem. do Resultado Nominal - Num. Linha : ") +
                      QString::number(numeroLinha),
                  TextoMensagem(s.banco, 930).mid(1));
        return 930;
    };
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        static const TabelaMovimento t = TabelaMovimento::De(Descricao05::Tabela(), 0, 0);
        LinhaImportada l;
        l.valores = ValoresDaLinha(c, t, valores);
        l.campo = NumeroRegra(c.value(QStringLiteral("Campo")));
        GravaLinhaImportada(*contexto.execucao, t, l);
    };
    return i;
}

ImportadorAnexo ImportadorGenerico06(const Sessao&)
{
    // The forecast, the two revenue columns, the six expense columns.
    const TabelaAnexo& t = Descricao06::Tabela();
    static const QStringList receita = t.nomes(1, 2);
    static const QStringList despesa = t.nomes(3);
    static const QString dotacao = t.coluna(0);
    ImportadorAnexo i = BaseGenerica(6, {t.nome});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} +
               Valores(5, QStringList{dotacao} + receita) + Valores(54, despesa);
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        // This table keeps its amounts as text in the screen form, "0,00" for none.
        static const TabelaMovimento linhas = [] {
            TabelaMovimento r = TabelaMovimento::De(Descricao06::Tabela(), 0, 0);
            r.texto = true;
            return r;
        }();
        LinhaImportada l;
        l.valores.resize(linhas.colunas.size());
        const auto le = [&](const QStringList& nomes, bool daLinha) {
            for (const QString& n : nomes) {
                const Moeda v = daLinha ? ValorRegra(c.value(n)) : Moeda();
                if (const qsizetype k = linhas.colunas.indexOf(n); k >= 0) l.valores[k] = v;
            }
        };
        if (tipo == u'1') {
            le({dotacao}, true);
            le(receita, true);
            le(despesa, false);
        } else if (tipo == u'2') {
            le({dotacao}, true);
            le(receita, false);
            le(despesa, true);
        }
        l.campo = NumeroRegra(c.value(QStringLiteral("Campo")));
        GravaLinhaImportada(*contexto.execucao, linhas, l);
    };
    return i;
}
