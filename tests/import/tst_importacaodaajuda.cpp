// The help page of the import layouts (Ajuda/layouts.html) taken at its word: for
// every file it describes, a file is written from the page alone (its
// header table and, for each record type, each field at its columns in the form
// the page gives), imported, put through its annex's check and the submission
// file. What the import stored is still there after the check and goes out in
// the file: a form the page gives that the program does not keep (a month
// written otherwise than it is keyed) shows here.
#include "annexes/annex01/ImportacaoAnexo01Despesa.h"
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/annex14/ModoEmpresa.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/annex27/ImportacaoAnexo27.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "annexes/registers/ImportacaoAnexo25.h"
#include "import/ImportaGenerico.h"
#include "platform/Compactador.h"
#include "shell/Sessao.h"
#include "submission/ArquivoEnvio.h"
#include "support/ArquivosImportacao.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace BancoTeste;

namespace {

// One field of a layout table of the page.
struct CampoDaPagina
{
    QString nome;
    int inicio = 0;
    int fim = 0; // 0: to the end of the line
    QString forma;
};

// A layout table of the page: its record type and fields.
struct TabelaDaPagina
{
    QChar tipo;
    bool estadual = false; // the layout of the state bodies, where theirs differs
    QList<CampoDaPagina> campos;
};

// A file section of the page: its header rows (field, columns, content) and tables.
struct SecaoDaPagina
{
    QList<QStringList> cabecalho;
    QList<TabelaDaPagina> tabelas;
};

QString Pagina()
{
    QFile f(CaminhosTeste::Fonte(QStringLiteral("Ajuda/layouts.html")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// "3 a 6", "7", "13 até o fim da linha".
std::pair<int, int> ColunasDe(const QString& t)
{
    const QStringList p = t.split(QLatin1Char(' '));
    if (t.contains(QStringLiteral("até o fim"))) return {p.at(0).toInt(), 0};
    if (p.size() >= 3) return {p.at(0).toInt(), p.at(2).toInt()};
    return {p.at(0).toInt(), p.at(0).toInt()};
}

// The importer of a section of the page, as the menu's windows make it; their
// questions are not asked.
std::function<ImportadorAnexo(const Sessao&)> ImportadorDe(const QString& ancora)
{
    if (ancora == u"anexo01-receita")
        return [](const Sessao& s) {
            // A source stored already: its notice, the run goes on.
            return ImportadorAnexo01ReceitaDaSessao(s, [](const QString&) {});
        };
    if (ancora == u"anexo01-despesa")
        return [](const Sessao& s) { return ImportadorAnexo01DespesaDaSessao(s, {}, {}); };
    if (ancora == u"anexo14")
        return [](const Sessao& s) { return ImportadorAnexo14DaSessao(s, {}); };
    if (ancora == u"anexo25") return &ImportadorDoAnexo25;
    if (ancora == u"anexo27")
        return [](const Sessao& s) { return ImportadorAnexo27DaSessao(s, {}); };
    const int n = ancora == u"pessoas" ? 42 : ancora.mid(5).toInt();
    return [n](const Sessao& s) { return *ImportadorGenerico(n, s); };
}

// The text of a cell of the page: its marks dropped, its entities read.
QString SemMarcas(QString t)
{
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    t.remove(marca);
    return t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

SecaoDaPagina LeSecao(const QString& pagina, const QString& ancora)
{
    SecaoDaPagina s;
    const qsizetype de = pagina.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(ancora));
    const qsizetype ate = pagina.indexOf(QStringLiteral("<h2 "), de + 1);
    const QString texto = pagina.mid(de, ate < 0 ? -1 : ate - de);
    static const QRegularExpression tabela(
        QStringLiteral("<table class=\"layout\"( id=\"([^\"]+)\")?>(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression linhaCabecalho(
        QStringLiteral("<tr><td>([^<]*)</td><td>([^<]*)</td><td>(.*?)</td></tr>"));
    static const QRegularExpression linhaCampo(QStringLiteral(
        "<tr><td><code>([^<]*)</code>.*?</td><td>([^<]*)</td><td>[^<]*</td><td>([^<]*)</td></tr>"));
    static const QRegularExpression primeira(
        QStringLiteral("a primeira tem <code>(.)</code> na coluna 1"));
    const QString tipoUnico = primeira.match(texto).captured(1);
    for (auto t = tabela.globalMatch(texto); t.hasNext();) {
        const QRegularExpressionMatch m = t.next();
        const QString id = m.captured(2);
        if (id.isEmpty()) {
            for (auto l = linhaCabecalho.globalMatch(m.captured(3)); l.hasNext();) {
                const QRegularExpressionMatch c = l.next();
                s.cabecalho << QStringList{c.captured(1), c.captured(2), c.captured(3)};
            }
            continue;
        }
        TabelaDaPagina d;
        d.tipo = id.endsWith(QStringLiteral("-detalhe"))
                     ? (tipoUnico.isEmpty() ? QChar(u'1') : tipoUnico.at(0))
                     : id.section(QStringLiteral("-tipo"), 1).at(0);
        d.estadual = id.endsWith(u'e') && !id.endsWith(QStringLiteral("-detalhe"));
        for (auto l = linhaCampo.globalMatch(m.captured(3)); l.hasNext();) {
            const QRegularExpressionMatch c = l.next();
            const auto [inicio, fim] = ColunasDe(c.captured(2));
            d.campos << CampoDaPagina{c.captured(1), inicio, fim, SemMarcas(c.captured(3))};
        }
        s.tabelas << d;
    }
    return s;
}

void Poe(QByteArray& linha, int inicio, const QByteArray& valor)
{
    if (linha.size() < inicio - 1 + valor.size())
        linha.append(QByteArray(inicio - 1 + valor.size() - linha.size(), ' '));
    linha.replace(inicio - 1, valor.size(), valor);
}

// A number right-aligned in its width, zeros on its left, as the page's rules say.
QByteArray Direita(const QByteArray& v, int largura)
{
    return QByteArray(qMax(0, largura - int(v.size())), '0') + v;
}

} // namespace

class TstImportacaoDaAjuda : public QObject, public FixtureEnvio
{
    Q_OBJECT

    QTemporaryDir m_destino;
    // The revenue code of the register chain, from the catalogue.
    QByteArray m_receita;
    // Every row the register chain's files stored.
    QStringList m_cadeia;
    inline static const QByteArray Cpf = "11144477735";
    inline static const QByteArray Cnpj = "11222333000181";
    inline static const QByteArray Unidade = "02000000001";
    inline static const QByteArray Natureza = "33903000";

    // The value of a field written as its form in the page says; empty when the
    // form is none this test knows to write (the test then fails, naming it).
    QByteArray Exemplo(int anexo, const CampoDaPagina& c, int numeroLinha,
                       bool qualquerCodigo = false, QChar tipo = u'1') const
    {
        const int largura = c.fim > 0 ? c.fim - c.inicio + 1 : 0;
        const QString& f = c.forma;
        const Bimestre& p = m_sessao.periodo;
        if (f.contains(QStringLiteral("mmaaaa")))
            return QStringLiteral("%1%2")
                .arg(p.ultimoMes(), 2, 10, QLatin1Char('0'))
                .arg(p.ano())
                .toLatin1();
        if (f.contains(QStringLiteral("aaaamm")))
            return QStringLiteral("%1%2")
                .arg(p.ano())
                .arg(p.ultimoMes(), 2, 10, QLatin1Char('0'))
                .toLatin1();
        if (f.startsWith(QStringLiteral("Código da linha do demonstrativo")))
            return banco()
                .escalar(QStringLiteral("SELECT Campo FROM tabAnexo%1Campos WHERE "
                                        "instr(esfera, 'M') > 0 ORDER BY Campo LIMIT 1")
                             .arg(anexo, 2, 10, QLatin1Char('0')))
                .toString()
                .toLatin1();
        if (const QByteArray v = ExemploDeCadastro(c, tipo); !v.isEmpty()) return v;
        if (f.startsWith(QStringLiteral("Número da linha")))
            return Direita(QByteArray::number(numeroLinha), largura);
        if (f.startsWith(QStringLiteral("Valor em centavos"))) return Direita("12345", largura);
        if (f.startsWith(QStringLiteral("Valor em reais"))) return Direita("1500,50", largura);
        if (f.startsWith(QStringLiteral("Percentual"))) return Direita("1250", largura);
        if (f.startsWith(QStringLiteral("Número inteiro"))) return Direita("1", largura);
        if (f.startsWith(QStringLiteral("Ano, aaaa"))) return QByteArray::number(p.ano());
        if (f.startsWith(QStringLiteral("Data, dd/mm/aaaa"))) return "15/05/2016";
        if (f.startsWith(QStringLiteral("CPF"))) return "11144477735";
        if (f.startsWith(QStringLiteral("Texto"))) return "Texto";
        if (f.startsWith(QStringLiteral("Código")) || qualquerCodigo) return "1";
        return {};
    }

    // The codes and documents the register files name, each in the form the page
    // gives; the codes are those the earlier files of the register chain stored
    // (its persons, sources, programmes and units) or the catalogue's.
    QByteArray ExemploDeCadastro(const CampoDaPagina& c, QChar tipo) const
    {
        const QString& f = c.forma;
        const auto comeca = [&f](const char* t) { return f.startsWith(QString::fromUtf8(t)); };
        // The nature of expenditure in its parts, as Annex 01's expenditure lines give it.
        static const QHash<QString, std::pair<int, int>> partesNatureza = {
            {QStringLiteral("Codigo_tabDespesaCategoriaEconomica"), {0, 1}},
            {QStringLiteral("Codigo_tabDespesaGrupoDespesa"), {1, 1}},
            {QStringLiteral("Codigo_tabDespesaModalidadeAplicacao"), {2, 2}},
            {QStringLiteral("Codigo_tabDespesaElementoDespesa"), {4, 2}},
            {QStringLiteral("Codigo_tabDespesaDesdobramentoDespesa"), {6, 2}}};
        if (const auto p = partesNatureza.constFind(c.nome); p != partesNatureza.constEnd())
            return Natureza.mid(p->first, p->second);
        if (comeca("Natureza da despesa")) return Natureza;
        // A source of the body's own, as the revenue file's first line gives it.
        if (comeca("Fonte de recursos, até")) return "12";
        if (comeca("Fonte de recursos")) return "0000000012";
        if (comeca("Código da receita")) return m_receita;
        if (comeca("Código do programa")) return "12";
        if (comeca("Código do projeto")) return "34";
        if (comeca("Programa (5 algarismos) e projeto")) return "0001200034";
        if (comeca("Unidade orçamentária")) return Unidade;
        if (comeca("Função (2 algarismos)")) return "04122";
        if (comeca("Tipo do documento de pagamento")) return "003";
        // The account the Annex 26 file of the chain registered: bank 001, agency 1, account 1.
        if (comeca("Conta do Cadastro de Contas Correntes"))
            return "001" + QByteArray("1").leftJustified(6, ' ') + "1";
        if (comeca("Código da retenção")) return "000";
        if (comeca("Tipo do empenho")) return tipo == u'7' ? "R" : "O";
        if (comeca("Número do recibo")) return Direita("1", 14);
        if (comeca("Tipo do documento fiscal")) return "0001";
        if (comeca("Chave de acesso")) return QByteArray(44, '1');
        if (comeca("Prazo, em dias")) return "0030";
        if (comeca("0: fonte própria")) return "0";
        if (comeca("0: CPF")) return "0";
        if (comeca("1: ordenador")) return "1";
        if (comeca("Número do documento")) return Cpf.rightJustified(14, '0');
        if (comeca("CPF, com ou sem os pontos")) return "111.444.777-35";
        if (comeca("CPF ou CNPJ do") || comeca("CPF,") || comeca("CPF do")) return Cpf;
        if (comeca("CNPJ") || comeca("CPF ou CNPJ")) return Cnpj;
        // A code of a catalogue: its first.
        static const QHash<QString, QByteArray> catalogos = {
            {QStringLiteral("FundamentoLegal"), "01"}, {QStringLiteral("CodFebraban"), "001"}};
        return catalogos.value(c.nome);
    }

    // The header line of the section as its page says it.
    QByteArray cabecalhoDe(const SecaoDaPagina& s) const
    {
        QByteArray cabecalho;
        for (const QStringList& h : s.cabecalho) {
            const auto [inicio, fim] = ColunasDe(h.at(1));
            QString conteudo;
            if (h.at(0) == u"Identificação do arquivo")
                conteudo = SemMarcas(h.at(2).section(QStringLiteral("</code>"), 0, 0))
                               .replace(QStringLiteral("AAAABB"), m_sessao.chavePeriodo());
            else if (h.at(0) == u"Bimestre")
                conteudo = m_sessao.chavePeriodo();
            else if (h.at(0) == u"Órgão")
                conteudo = m_sessao.codigoOrgao;
            else
                continue;
            Poe(cabecalho, inicio, conteudo.toLatin1().leftJustified(fim - inicio + 1, ' '));
        }
        // The page asks for 160 characters at least.
        return cabecalho.leftJustified(160, ' ');
    }

    // A detail line of the table, each field as its form says; empty when a
    // form is none the test knows to write.
    QByteArray linhaDe(int anexo, const TabelaDaPagina& t, int numero, bool qualquerCodigo = false,
                       const QHash<QString, QByteArray>& proprios = {}) const
    {
        QByteArray linha(1, char(t.tipo.unicode()));
        for (const CampoDaPagina& c : t.campos) {
            if (c.fim == 0 || c.inicio == 1) continue; // the whole line, the type
            // A CNPJ in the columns of a CPF: the line's kind of document says CPF.
            if (c.forma.startsWith(QStringLiteral("CNPJ,")) &&
                std::any_of(t.campos.cbegin(), t.campos.cend(), [&c](const CampoDaPagina& o) {
                    return o.forma.startsWith(QStringLiteral("CPF,")) && o.inicio <= c.fim &&
                           c.inicio <= o.fim;
                }))
                continue;
            const QByteArray v = proprios.contains(c.nome)
                                     ? proprios.value(c.nome)
                                     : Exemplo(anexo, c, numero, qualquerCodigo, t.tipo);
            if (v.isEmpty()) {
                qWarning("forma desconhecida: %s", qPrintable(c.nome + u' ' + c.forma));
                return {};
            }
            Poe(linha, c.inicio, v.leftJustified(c.fim - c.inicio + 1, ' '));
        }
        return linha;
    }

    // The file of the section as its page says it: its header, the lines of
    // each record type, the trailer.
    QString escreve(int anexo, const SecaoDaPagina& s, int linhasPorTipo)
    {
        QList<QByteArray> linhas{cabecalhoDe(s)};
        for (const TabelaDaPagina& t : s.tabelas)
            for (int n = 1; n <= linhasPorTipo; ++n) {
                const QByteArray linha = linhaDe(anexo, t, n);
                if (linha.isEmpty()) return {};
                linhas << linha;
            }
        linhas << "9";
        return EscreveArquivo(m_destino.filePath(QStringLiteral("anexo%1.txt").arg(anexo)), linhas);
    }

    // Every row of the period in the tables, each as its columns' texts.
    static QStringList Linhas(const Banco& b, const QVector<TabelaPeriodo>& tabelas,
                              const QString& periodo)
    {
        QStringList r;
        for (const TabelaPeriodo& t : tabelas)
            for (Consulta c =
                     b.consulta(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                    .arg(Identificador(t.tabela), Identificador(t.colunaPeriodo)),
                                {periodo});
                 !c.eof(); c.proximo()) {
                QStringList v{t.tabela};
                for (int k = 0; k < c.colunas(); ++k)
                    v << c.texto(k);
                r << v.join(u'|');
            }
        return r;
    }

    // Every row of every table of the database, each as its table and columns' texts.
    static QStringList TodasAsLinhas(const Banco& b)
    {
        QStringList r;
        QStringList tabelas;
        for (Consulta c = b.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                    "'table' AND name NOT LIKE 'sqlite%'"));
             !c.eof(); c.proximo())
            tabelas << c.texto(0);
        for (const QString& t : tabelas)
            for (Consulta c = b.consulta(QStringLiteral("SELECT * FROM %1").arg(Identificador(t)));
                 !c.eof(); c.proximo()) {
                QStringList v{t};
                for (int k = 0; k < c.colunas(); ++k)
                    v << c.texto(k);
                r << v.join(u'|');
            }
        return r;
    }

    // The rows of `depois` that `antes` has not (counted: a row twice is two rows).
    static QStringList Novas(const QStringList& antes, const QStringList& depois)
    {
        QHash<QString, int> contagem;
        for (const QString& l : antes)
            ++contagem[l];
        QStringList r;
        for (const QString& l : depois)
            if (contagem.value(l) > 0)
                --contagem[l];
            else
                r << l;
        return r;
    }

    // Runs the checks `roda` takes, then the submission file: every row of `linhas`
    // is still in the database and in the file.
    void confereCriticasEEnvio(const QStringList& linhas,
                               const std::function<bool(const DefinicaoCritica&)>& roda)
    {
        for (const DefinicaoCritica& d : RegistroCriticas())
            if (roda(d) && d.disponivel()) {
                ListaProblemas problemas;
                ContextoCritica c{banco(), m_sessao, problemas, DialogoPadraoCriticas()};
                d.rotina(c);
            }
        const QStringList removidas = Novas(TodasAsLinhas(banco()), linhas);
        QVERIFY2(removidas.isEmpty(), qPrintable(removidas.join(u'\n')));
        const ResultadoEnvio envio = GeraArquivoEnvio(m_sessao, m_destino.path());
        const QString lido = m_destino.filePath(QStringLiteral("envio.mdb"));
        Compactador::Descompacta(envio.arquivoOrgao, lido);
        Banco copia = Banco::abre(lido);
        const QStringList fora = Novas(TodasAsLinhas(copia), linhas);
        copia.fecha();
        QFile::remove(lido);
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(u'\n')));
    }

    static bool Contem(const QStringList& todas, const QStringList& parte)
    {
        return std::all_of(parte.cbegin(), parte.cend(),
                           [&todas](const QString& l) { return todas.contains(l); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        QVERIFY(m_destino.isValid());
    }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }

    // The statement files: every field a line number, a catalogue code, a month,
    // an amount, a percentage, a year or a text. The register files (and Annex 15,
    // whose lines name persons of the register), whose codes must stand in other
    // registers first, come after them, as a chain.
    void cadaLeiaute_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<int>("linhasPorTipo");
        for (int n : {3,  4,  6,  7,  8,  9,  10, 11, 12, 16, 17, 18,
                      19, 24, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39})
            QTest::newRow(qPrintable(QStringLiteral("anexo%1").arg(n, 2, 10, QLatin1Char('0'))))
                << n << 1;
        // Its 22 lines come all, in order.
        QTest::newRow("anexo05") << 5 << 22;
    }
    void cadaLeiaute()
    {
        QFETCH(int, anexo);
        QFETCH(int, linhasPorTipo);
        const QString pagina = Pagina();
        QVERIFY(!pagina.isEmpty());
        const SecaoDaPagina secao =
            LeSecao(pagina, QStringLiteral("anexo%1").arg(anexo, 2, 10, QLatin1Char('0')));
        QVERIFY(!secao.tabelas.isEmpty());
        const std::optional<ImportadorAnexo> imp = ImportadorGenerico(anexo, m_sessao);
        QVERIFY(imp);
        for (const TabelaPeriodo& t : imp->apagadas)
            banco().executa(QStringLiteral("DELETE FROM %1").arg(Identificador(t.tabela)));
        const QString arquivo = escreve(anexo, secao, linhasPorTipo);
        QVERIFY(!arquivo.isEmpty());

        QCOMPARE(VerificaArquivo(m_sessao, arquivo, *imp).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, *imp, arquivo, false);
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QVERIFY2(!r.houveErro, qPrintable(LinhasDoLog(r.arquivoLog).join(u'\n')));
        const QString periodo = m_sessao.chavePeriodo();
        const QStringList importadas = Linhas(banco(), imp->apagadas, periodo);
        QVERIFY(!importadas.isEmpty());

        // The annex's check of the submission run, where it has one, keeps what came in.
        for (const DefinicaoCritica& d : RegistroCriticas())
            if (d.anexo == anexo && d.disponivel()) {
                ListaProblemas problemas;
                ContextoCritica c{banco(), m_sessao, problemas, DialogoPadraoCriticas()};
                d.rotina(c);
            }
        const QStringList criticadas = Linhas(banco(), imp->apagadas, periodo);
        for (const QString& l : importadas)
            QVERIFY2(criticadas.contains(l), qPrintable(QStringLiteral("removida: ") + l));

        // And the submission file takes it.
        const ResultadoEnvio envio = GeraArquivoEnvio(m_sessao, m_destino.path());
        const QString lido = m_destino.filePath(QStringLiteral("lido%1.mdb").arg(anexo));
        Compactador::Descompacta(envio.arquivoOrgao, lido);
        {
            Banco copia = Banco::abre(lido);
            QVERIFY(Contem(Linhas(copia, imp->apagadas, periodo), importadas));
            copia.fecha();
        }
        QFile::remove(lido);
    }

    // The register files, and Annex 15's, whose lines name persons, codes and
    // sources that other registers hold: the rows run in order, each file
    // written from the page alone and seeding what the next ones name (the
    // persons, the sources and revenue codes, the programmes and units). What
    // each import stored is still there after the run of its annex's checks and
    // goes out in the submission file.
    void cadaCadastro_data()
    {
        QTest::addColumn<QString>("ancora");
        QTest::addColumn<int>("anexo");
        for (const char* a : {"pessoas", "anexo01-receita", "anexo01-despesa", "anexo26", "anexo13",
                              "anexo14", "anexo15", "anexo21", "anexo25", "anexo27", "anexo28"}) {
            const QString ancora = QString::fromLatin1(a);
            QTest::newRow(a) << ancora << (ancora == u"pessoas" ? 42 : ancora.mid(5, 2).toInt());
        }
    }
    void cadaCadastro()
    {
        QFETCH(QString, ancora);
        QFETCH(int, anexo);
        m_receita = banco()
                        .escalar(QStringLiteral("SELECT codigo FROM tabReceitaCodigoNovo WHERE "
                                                "typeof(codigo) = 'text' ORDER BY codigo LIMIT 1"))
                        .toString()
                        .toLatin1();
        const SecaoDaPagina secao = LeSecao(Pagina(), ancora);
        QVERIFY(!secao.tabelas.isEmpty());
        QList<QByteArray> linhas{cabecalhoDe(secao)};
        QList<TabelaDaPagina> tabelas;
        // The layouts of a municipal body; the companies' payments (Annex 14's type 8)
        // are a file of their own, of a body in that mode.
        for (const TabelaDaPagina& t : secao.tabelas)
            if (!t.estadual && !(ancora == u"anexo14" && t.tipo == u'8')) tabelas << t;
        // A payment's annulment comes before its liquidation's and its commitment's:
        // each leaves what the next one annuls.
        if (ancora == u"anexo14")
            std::stable_sort(tabelas.begin(), tabelas.end(),
                             [](const TabelaDaPagina& a, const TabelaDaPagina& b) {
                                 const auto ordem = [](QChar t) {
                                     return t == u'4' ? u'6' : t == u'6' ? u'4' : t;
                                 };
                                 return ordem(a.tipo) < ordem(b.tipo);
                             });
        for (const TabelaDaPagina& t : tabelas) {
            linhas << linhaDe(anexo, t, 1);
            QVERIFY(!linhas.last().isEmpty());
        }
        // The persons register takes a legal person too, for the CNPJs of the others.
        if (ancora == u"pessoas")
            linhas << linhaDe(anexo, secao.tabelas.first(), 2, false,
                              {{QStringLiteral("idTipoDocumentoIdentificador"), "1"},
                               {QStringLiteral("numeroDocumentoIdentificador"), Cnpj},
                               {QStringLiteral("PessoaOrdenador"), "0"}});
        linhas << "9";
        const QString arquivo =
            EscreveArquivo(m_destino.filePath(ancora + QStringLiteral(".txt")), linhas);
        const ImportadorAnexo imp = ImportadorDe(ancora)(m_sessao);
        const QStringList antes = TodasAsLinhas(banco());
        const ResultadoImportacao r = Importa(m_sessao, imp, arquivo, false);
        QVERIFY2(r.situacao == ResultadoImportacao::Situacao::Concluida,
                 qPrintable(r.mensagem + u'\n' + LinhasDoLog(r.arquivoLog).join(u'\n')));
        QVERIFY2(!r.houveErro, qPrintable(LinhasDoLog(r.arquivoLog).join(u'\n')));
        const QStringList importadas = Novas(antes, TodasAsLinhas(banco()));
        QVERIFY(!importadas.isEmpty());
        m_cadeia << importadas;
        confereCriticasEEnvio(importadas,
                              [anexo](const DefinicaoCritica& d) { return d.anexo == anexo; });
    }

    // The whole run of the checks, the general ones with them (the persons of no
    // use are taken out there), keeps every row the register chain stored: the
    // persons its files name among them.
    void cadeiaAposTodasAsCriticas()
    {
        QVERIFY(!m_cadeia.isEmpty());
        // The body's settings and persons in charge, which the general checks read.
        insere("tabChave", {{"Codigo_tabOrgaos", m_sessao.codigoOrgao},
                            {"CGC", "11222333000181"},
                            {"RevisaoAtual", "1.52.0"}});
        insere("tabControleMovimento", {{"BimReferencia", "201603"}, {"Situacao", "ABERTO"}});
        insere("tabResponsavelInformacao", {{"BimReferencia", "201603"}, {"Funcao", "PREFEITO"}});
        insere("tabResponsavelPreenchimento", {{"BimReferencia", "201603"}});
        insere("tabResponsavelContabilidade", {{"BimReferencia", "201603"}});
        confereCriticasEEnvio(m_cadeia, [](const DefinicaoCritica&) { return true; });
    }

    // Every import of the page, its third line not of the layout: an amount with a
    // thousands point, with two commas or with a letter, a blank line, a line of
    // other text. The run is refused, its box or its log names the line (and the
    // field where it has one), and the database is as it was.
    void recusas_data()
    {
        QTest::addColumn<QString>("ancora");
        QTest::addColumn<QByteArray>("defeito");
        QTest::addColumn<bool>("nomeiaCampo");
        const QString pagina = Pagina();
        static const QRegularExpression secao(QStringLiteral("<h2 id=\"(anexo[^\"]+|pessoas)\">"));
        for (auto m = secao.globalMatch(pagina); m.hasNext();) {
            const QString a = m.next().captured(1);
            bool temValor = false;
            for (const TabelaDaPagina& t : LeSecao(pagina, a).tabelas)
                for (const CampoDaPagina& c : t.campos)
                    temValor = temValor || c.forma.startsWith(QStringLiteral("Valor em"));
            const auto linha = [&](const char* nome, const QByteArray& d, bool campo) {
                QTest::newRow(qPrintable(a + u' ' + QLatin1String(nome))) << a << d << campo;
            };
            if (temValor) {
                linha("milhar", "000001.000,00", true);
                linha("duas vírgulas", "0000001,000,00", true);
                linha("letras", "00000000001O00", true);
                linha("outro texto", "texto", true);
            }
            linha("linha em branco", "", false);
        }
    }
    void recusas()
    {
        QFETCH(QString, ancora);
        QFETCH(QByteArray, defeito);
        QFETCH(bool, nomeiaCampo);
        const SecaoDaPagina secao = LeSecao(Pagina(), ancora);
        const ImportadorAnexo imp = ImportadorDe(ancora)(m_sessao);
        const int anexo = ancora.mid(5, 2).toInt();
        // The first line is of the first type, as the page asks; the third one is of
        // the first type that has an amount.
        const QByteArray primeira = linhaDe(anexo, secao.tabelas.first(), 1, true);
        QByteArray errada;
        QString campo;
        for (const TabelaDaPagina& t : secao.tabelas)
            for (const CampoDaPagina& c : t.campos)
                if (campo.isEmpty() && c.forma.startsWith(QStringLiteral("Valor em"))) {
                    errada = linhaDe(anexo, t, 2, true);
                    campo = c.nome;
                    if (defeito == "texto") {
                        // Prose over the whole width of the line, after its type.
                        QByteArray texto;
                        while (texto.size() < errada.size())
                            texto += "Isto é outro texto, não uma linha do arquivo. ";
                        errada = errada.left(1) + texto.left(errada.size() - 1);
                    } else {
                        Poe(errada, c.inicio, defeito.rightJustified(c.fim - c.inicio + 1, ' '));
                    }
                }
        if (defeito.isEmpty()) errada = "   ";
        const QString arquivo =
            EscreveArquivo(m_destino.filePath(QStringLiteral("recusa.txt")),
                           {cabecalhoDe(secao), primeira, errada, primeira, "9"});
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(m_sessao, imp, arquivo, false);
        QVERIFY2(r.situacao == ResultadoImportacao::Situacao::Falhou ||
                     r.situacao == ResultadoImportacao::Situacao::Recusada,
                 qPrintable(QString::number(int(r.situacao)) + u' ' + r.mensagem));
        QVERIFY(r.mensagem != MensagemSucesso);
        const QString dito = r.mensagem + u'\n' + LinhasDoLog(r.arquivoLog).join(u'\n');
        QVERIFY2(dito.contains(QStringLiteral("Linha 3")) ||
                     dito.contains(QStringLiteral("Linha : 3")),
                 qPrintable(dito));
        if (nomeiaCampo) QVERIFY2(dito.contains(campo), qPrintable(campo + u' ' + dito));
        if (!nomeiaCampo)
            QVERIFY2(dito.contains(QStringLiteral("A linha está em branco.")), qPrintable(dito));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    // The companies' file (Annex 14's type 8), last: the body becomes one of them,
    // its question answered Sim, and each payment is stored on a liquidation of its
    // own; the checks keep them and the submission file takes them.
    void pagamentosDeEmpresa()
    {
        // The switch rebuilds the chain's tables from the program's scripts.
        m_programa->copiaScripts();
        const SecaoDaPagina secao = LeSecao(Pagina(), QStringLiteral("anexo14"));
        QList<QByteArray> linhas{cabecalhoDe(secao)};
        for (const TabelaDaPagina& t : secao.tabelas)
            if (t.tipo == u'8') linhas << linhaDe(14, t, 1);
        QCOMPARE(linhas.size(), 2);
        linhas << "9";
        const QString arquivo =
            EscreveArquivo(m_destino.filePath(QStringLiteral("empresa.txt")), linhas);
        int perguntas = 0;
        const auto sim = [&perguntas] { return ++perguntas > 0; };
        const ImportadorAnexo imp = ImportadorAnexo14DaSessao(m_sessao, {sim, sim, {}, {}});
        const ResultadoImportacao r = Importa(m_sessao, imp, arquivo, false);
        QVERIFY2(r.situacao == ResultadoImportacao::Situacao::Concluida && !r.houveErro,
                 qPrintable(r.mensagem + u'\n' + LinhasDoLog(r.arquivoLog).join(u'\n')));
        QVERIFY(perguntas > 0);
        QStringList cadeia;
        for (const QString& l : TodasAsLinhas(banco()))
            if (Anexo14::TabelasCadeia().contains(l.section(u'|', 0, 0))) cadeia << l;
        QVERIFY(std::any_of(cadeia.cbegin(), cadeia.cend(), [](const QString& l) {
            return l.startsWith(Descricao14::Tabela(Descricao14::Nivel::Pagamento).nome + u'|');
        }));
        confereCriticasEEnvio(cadeia, [](const DefinicaoCritica& d) { return d.anexo == 14; });
    }
};

VADU_TESTE_JANELAS(TstImportacaoDaAjuda)
#include "tst_importacaodaajuda.moc"
