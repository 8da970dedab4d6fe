#include "annexes/annex13/CriticasAnexo13.h"
#include "annexes/annex14/CriticasAnexo14.h"
#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/ArmazemAnexo25.h"
#include "annexes/registers/CriticasAnexos21e25.h"
#include "annexes/statements/Anexo09.h"
#include "classification/Fontes.h"
#include "classification/Programatica.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Estado.h"
#include "store/CriticasRegistros.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

namespace {

const QChar CR(13);
const QString Cabecalho = QStringLiteral("Por favor, Informe corretamente: ") + QChar(13);

Banco banco()
{
    return Estado().BancoOrgao;
}

// The rows as a window reads them from what was typed: a text that is no date,
// amount or term is none.
QDate dataDe(const QString& t)
{
    return LeData(t).value_or(QDate());
}

Convenio convenio(const QStringList& v)
{
    return {.numeroProcesso = v[0], .cnpjRecebedor = v[1], .nomeRecebedor = v[2], .objeto = v[3],
            .fonteRecurso01 = v[4], .valorFonte01 = LeValor(v[5]), .inicioVigencia = dataDe(v[6]),
            .terminoVigencia = dataDe(v[7])};
}

AditivoConvenio aditivo(const QString& termo, const QString& objetivo, const QString& valor,
                        const QString& inicio, const QString& termino)
{
    return {.numeroTermo = termo, .objetivo = objetivo, .valorAditivo = LeValor(valor),
            .inicioVigencia = dataDe(inicio), .terminoVigencia = dataDe(termino)};
}

ExecucaoConvenio execucao(const QString& entrega, const QString& executado)
{
    return {.dataEntregaRecurso = dataDe(entrega), .valorExecutado = LeValor(executado)};
}

ConcessaoAnexo25 concessao(const QStringList& v)
{
    return {.numeroProcesso = v[0], .orgaoBeneficiado = v[1], .objetoSolicitacao = v[2],
            .fundamentoLegal = v[3], .nome = v[4], .cpf = v[5], .dataConcessao = dataDe(v[6]),
            .numeroEmpenho = v[7], .valorSuprimento = LeValor(v[8])};
}

PrestacaoContasAnexo25 prestacao(const QString& entrega, const QString& prazo, const QString& valor)
{
    return {.dataEntrega = dataDe(entrega), .dataprazo = LeDigitos(prazo), .valor = LeValor(valor)};
}

class TabelaAusente
{
public:
    explicit TabelaAusente(QString tabela) : m_tabela(std::move(tabela))
    {
        banco().executa(QStringLiteral("ALTER TABLE %1 RENAME TO %1_fora").arg(m_tabela));
    }
    ~TabelaAusente()
    {
        banco().executa(QStringLiteral("ALTER TABLE %1_fora RENAME TO %1").arg(m_tabela));
    }

private:
    QString m_tabela;
};

// A contract row whose every field passes, with one changed.
QStringList contratoValido(int campo = -1, const QString& valor = {})
{
    QStringList v = {QStringLiteral("I"),
                     QStringLiteral("0010/2016"),
                     QString(),
                     QStringLiteral("C-1"),
                     QStringLiteral("1.000,00"),
                     QStringLiteral("01/01/2016"),
                     QStringLiteral("31/12/2016"),
                     QStringLiteral("01/01/2016"),
                     QStringLiteral("02/01/2016"),
                     QStringLiteral("1"),
                     QString()};
    if (campo >= 0) v[campo] = valor;
    return v;
}

QString chamaValidaContrato(const QStringList& v)
{
    return ValidaContratoAnexo13(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]);
}

} // namespace

class TstCriticasRegistros : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_caixas;

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"));
    }
    void cleanupTestCase() { m_programa.reset(); }

    void init()
    {
        Estado().CodigoOrgao = QStringLiteral("P001");
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        Estado().MensagemValidacao = QStringLiteral("resto de antes");
        m_caixas = std::make_unique<MensagensGravadas>();
    }
    void cleanup() { m_caixas.reset(); }

    // --- Annex 13 ---

    void validaCodigoAcao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("resposta");
        const QString invalida =
            QStringLiteral("Código da Ação inválida, verifique a passagem de código.");
        QTest::newRow("I") << "I"
                           << "";
        QTest::newRow("A") << "A"
                           << "";
        QTest::newRow("E") << "E"
                           << "";
        QTest::newRow("I com brancos") << " I "
                                       << "";
        QTest::newRow("i minúsculo") << "i" << invalida;
        QTest::newRow("X") << "X" << invalida;
        QTest::newRow("vazio") << "" << QStringLiteral(" Informe a Ação, é obrigatório informar.");
        QTest::newRow("brancos") << "  "
                                 << QStringLiteral(" Informe a Ação, é obrigatório informar.");
    }
    void validaCodigoAcao()
    {
        QFETCH(QString, acao);
        QFETCH(QString, resposta);
        QCOMPARE(ValidaCodigoAcao(acao), resposta);
    }

    void validaLicitacao()
    {
        QCOMPARE(ValidaLicitacaoAnexo13(QStringLiteral("I"), QStringList(13)), QString());
        QCOMPARE(ValidaLicitacaoAnexo13(QString(), QStringList(13)),
                 QStringLiteral("Informe a Ação, é obrigatório informar."));
        QCOMPARE(ValidaLicitacaoAnexo13(QStringLiteral("Z")),
                 QStringLiteral("Código da Ação inválida, verifique a passagem de código."));
    }

    void validaContrato_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("resposta");
        QTest::newRow("tudo certo, recibo vazio") << contratoValido() << "";
        QTest::newRow("A como I") << contratoValido(0, QStringLiteral("A")) << "";
        QTest::newRow("sem processo") << contratoValido(1, QStringLiteral(" "))
                                      << QStringLiteral("* Numero Processo Despesa não informado ");
        QTest::newRow("sem processo e sem publicação: só a última") << [] {
            QStringList v = contratoValido(1, QString());
            v[8] = QString();
            return v;
        }() << QStringLiteral("* Data de Publicacao não informado ou formato inválido ");
        QTest::newRow("valor vazio")
            << contratoValido(4, QString()) << QStringLiteral("* Valor Contrato não informado ");
        QTest::newRow("início em 1899")
            << contratoValido(5, QStringLiteral("01/01/1899"))
            << QStringLiteral("* Data de Inicio Vigencia não informado ou formato inválido ");
        QTest::newRow("término 31 de fevereiro")
            << contratoValido(6, QStringLiteral("31/02/2016"))
            << QStringLiteral("* Data de Termino Vigencia não informado ou formato inválido ");
        QTest::newRow("assinatura vazia")
            << contratoValido(7, QString())
            << QStringLiteral("* Data de Assinatura não informado ou formato inválido");
        QTest::newRow("código inválido não testa campos")
            << QStringList{QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}
            << QStringLiteral("Código da Ação inválida, verifique a passagem de código.");
        // The trimmed code is valid, but only an exact "I" or "A" tests the fields.
        QTest::newRow("I com brancos não testa os campos") << [] {
            QStringList v = contratoValido(0, QStringLiteral(" I "));
            v[1] = QString();
            return v;
        }() << QString();
    }
    void validaContrato()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, resposta);
        QCOMPARE(chamaValidaContrato(valores), resposta);
    }

    void excluiContrato()
    {
        banco().executa(QStringLiteral("DELETE FROM tabAnexo13Aditivos"));
        const QStringList vazio = {QStringLiteral("E"), {}, {}, {}, {}, {}, {}, {}, {}};
        auto exclui = [&](const QString& id) {
            return ValidaContratoAnexo13(vazio[0], {}, {}, {}, {}, {}, {}, {}, {}, id,
                                         QStringLiteral("C-1"));
        };
        QCOMPARE(exclui(QStringLiteral("5")), QString());
        banco().executa(QStringLiteral("INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia) "
                                       "VALUES (5, '201601')"));
        QCOMPARE(exclui(QStringLiteral("5")),
                 QStringLiteral(" Não é possível excluir contrato,Existe(m) Aditivo(s) "
                                "Relacionado(s)"));
        QCOMPARE(exclui(QStringLiteral("6")), QString());
        QCOMPARE(exclui(QString()), QString());
        QCOMPARE(m_caixas->caixas.size(), 0);

        // A failing lookup answers the fault, never "valid".
        QString resposta;
        {
            TabelaAusente fora(QStringLiteral("tabAnexo13Aditivos"));
            resposta = exclui(QStringLiteral("5"));
        }
        QVERIFY(!resposta.isEmpty());
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo13 ") + resposta);
        banco().executa(QStringLiteral("DELETE FROM tabAnexo13Aditivos"));
    }

    // --- Annex 21 ---

    void validaConvenio_data()
    {
        QTest::addColumn<QStringList>("v");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("mensagem");
        const QStringList ok = {QStringLiteral("0001"),       QStringLiteral(" 11222333000181 "),
                                QStringLiteral("Associação"), QStringLiteral("Objeto"),
                                QStringLiteral("100"),        QStringLiteral("1.000,00"),
                                QStringLiteral("01/01/2016"), QStringLiteral("31/12/2016")};
        auto com = [&](int i, const QString& valor) {
            QStringList r = ok;
            r[i] = valor;
            return r;
        };
        QTest::newRow("tudo certo") << ok << true << "";
        QTest::newRow("CNPJ inválido") << com(1, QStringLiteral("11222333000180")) << false
                                       << Cabecalho + QStringLiteral("*CNPJ do Recebedor.") + CR;
        QTest::newRow("valor de letras") << com(5, QStringLiteral("mil")) << false
                                         << Cabecalho + QStringLiteral("*Valor da Fonte 01.") + CR;
        QTest::newRow("valor vazio")
            << com(5, QString()) << false << Cabecalho + QStringLiteral("*Valor da Fonte 01.") + CR;
        QTest::newRow("tudo vazio") << QStringList(8) << false
                                    << Cabecalho + QStringLiteral("*Número do Processo.") + CR +
                                           QStringLiteral("*CNPJ do Recebedor.") + CR +
                                           QStringLiteral("*Nome do Recebedor.") + CR +
                                           QStringLiteral("*Objeto da Formalização.") + CR +
                                           QStringLiteral("*Fonte de Recursos 01.") + CR +
                                           QStringLiteral("*Valor da Fonte 01.") + CR +
                                           QStringLiteral("*Data de Início da Vigência.") + CR +
                                           QStringLiteral("*Data de Término da Vigência.") + CR;
    }
    void validaConvenio()
    {
        QFETCH(QStringList, v);
        QFETCH(bool, valido);
        QFETCH(QString, mensagem);
        QCOMPARE(ValidaConvenioAnexo21(convenio(v)), valido);
        QCOMPARE(Estado().MensagemValidacao, mensagem);
    }

    void validaAditivoEExecucao()
    {
        QVERIFY(ValidaAditivoAnexo21(aditivo(QStringLiteral("T-1"), QStringLiteral("Prazo"),
                                             QStringLiteral("0"), QStringLiteral("01/01/2016"),
                                             QStringLiteral("01/02/2016"))));
        QCOMPARE(Estado().MensagemValidacao, QString());
        QVERIFY(!ValidaAditivoAnexo21(aditivo(QString(), QStringLiteral(" "), QStringLiteral("x"),
                                              QStringLiteral("32/01/2016"), QString())));
        QCOMPARE(Estado().MensagemValidacao, Cabecalho + QStringLiteral("*Número do Termo.") + CR +
                                                 QStringLiteral("*Objetivo do Aditivo.") + CR +
                                                 QStringLiteral("*Valor do Aditivo.") + CR +
                                                 QStringLiteral("*Início da Vigência.") + CR +
                                                 QStringLiteral("*Término da Vigência.") + CR);
        QVERIFY(ValidaExecucaoAnexo21(execucao(QStringLiteral("10/02/2016"), QStringLiteral("1,5"))));
        QVERIFY(!ValidaExecucaoAnexo21(execucao(QStringLiteral("30/02/2016"), QStringLiteral("abc"))));
        QCOMPARE(Estado().MensagemValidacao, Cabecalho +
                                                 QStringLiteral("*Data de Entrega dos Recursos.") +
                                                 CR + QStringLiteral("*Valor Executado.") + CR);
    }

    void erroDaCriticaNaoEValido()
    {
        {
            TabelaAusente fora(QStringLiteral("UGs_Permitidas"));
            QVERIFY(!ValidaConvenioAnexo21(convenio(
                {QString(), QStringLiteral("11222333000181"), QStringLiteral("N"), QStringLiteral("O"),
                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("01/01/2016"),
                 QStringLiteral("01/01/2016")})));
        }
        // The items before the fault stay, without the heading.
        QCOMPARE(Estado().MensagemValidacao, QStringLiteral("*Número do Processo.") + CR);
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Convênios"));
    }

    // --- Annex 25 ---

    void validaConcessao()
    {
        QVERIFY(ValidaConcessaoAnexo25(concessao(
            {QStringLiteral("S-1"), QStringLiteral("Sec"), QStringLiteral("Material"), QStringLiteral("01"),
             QStringLiteral("Fulano"), QStringLiteral("529.982.247-25"), QStringLiteral("03/02/2016"),
             QStringLiteral("45"), QStringLiteral("800,00")})));
        QCOMPARE(Estado().MensagemValidacao, QString());
        QVERIFY(!ValidaConcessaoAnexo25(ConcessaoAnexo25{}));
        QCOMPARE(
            Estado().MensagemValidacao,
            Cabecalho + QStringLiteral("*Número do Processo.") + CR +
                QStringLiteral("*Órgão/Unidade Beneficiada.") + CR +
                QStringLiteral("*Solicitação.") + CR + QStringLiteral("*Fundamento Legal.") + CR +
                QStringLiteral("*Nome do Suprido.") + CR + QStringLiteral("*CPF do Suprido.") + CR +
                QStringLiteral("*Data de Concessão.") + CR + QStringLiteral("*Número do Empenho.") +
                CR + QStringLiteral("*Valor do Suprimento.") + CR);
        QVERIFY(!ValidaConcessaoAnexo25(concessao(
            {QStringLiteral("S-1"), QStringLiteral("Sec"), QStringLiteral("Material"), QStringLiteral("01"),
             QStringLiteral("Fulano"), QStringLiteral("52998224724"), QStringLiteral("03/02/2016"),
             QStringLiteral("45"), QStringLiteral("800,00")})));
        QCOMPARE(Estado().MensagemValidacao, Cabecalho + QStringLiteral("*CPF do Suprido.") + CR);
    }

    void validaPrestacao_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("tudo certo") << "05/02/2016"
                                    << "30"
                                    << "700,00"
                                    << "";
        QTest::newRow("os três errados")
            << ""
            << "trinta"
            << " "
            << Cabecalho + QStringLiteral("*Data de Entrega dos Recursos.") + CR +
                   QStringLiteral("*Prazo de Aplicação.") + CR +
                   QStringLiteral("*Valor Aplicado.") + CR;
        QTest::newRow("só o prazo")
            << "05/02/2016"
            << ""
            << "1" << Cabecalho + QStringLiteral("*Prazo de Aplicação.") + CR;
    }
    void validaPrestacao()
    {
        QFETCH(QString, data);
        QFETCH(QString, prazo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QCOMPARE(ValidaPrestacaoAnexo25(prestacao(data, prazo, valor)), mensagem.isEmpty());
        QCOMPARE(Estado().MensagemValidacao, mensagem);
    }

    // --- Annex 14 procurement types ---

    void exigeEntregaLicitacao()
    {
        QVERIFY(ExigeEntregaLicitacao(QStringLiteral("1")));
        QVERIFY(ExigeEntregaLicitacao(QStringLiteral(" 9 ")));
        QVERIFY(!ExigeEntregaLicitacao(QStringLiteral("42")));
        QVERIFY(!ExigeEntregaLicitacao(QStringLiteral("999")));
        QVERIFY_THROWS_EXCEPTION(Erro, ExigeEntregaLicitacao(QStringLiteral("abc")));
        QVERIFY_THROWS_EXCEPTION(Erro, ExigeEntregaLicitacao(QString()));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo14_TipoProcedimentoLicitatorio VALUES "
                                       "(900, 'Sem marca', NULL)"));
        QVERIFY_THROWS_EXCEPTION(Erro, ExigeEntregaLicitacao(QStringLiteral("900")));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14_TipoProcedimentoLicitatorio WHERE "
                                       "idTipoProcedimentoLicitatorio = 900"));
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    // --- Annexes 01 and 09 ---

    void validaAnexo09_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("resposta");
        const QStringList ok = {QStringLiteral("2016"), QStringLiteral("10,00"),
                                QStringLiteral("0"), QStringLiteral("10,00"),
                                QStringLiteral("5,00")};
        QTest::newRow("tudo presente") << "I" << ok << "";
        QTest::newRow("só o ano falta") << "A" << QStringList{{}, ok[1], ok[2], ok[3], ok[4]}
                                        << QStringLiteral(" Informe o Exercício; ");
        QTest::newRow("tudo falta")
            << "I" << QStringList(5)
            << QStringLiteral(" Informe o Exercício;  Informe as Receitas Previdenciarias;  "
                              "Informe as Despesas Previdenciarias;  Informe o Resultado "
                              "Previdenciário;  Informe o Saldo Financeiro doe Exercício; ");
        QTest::newRow("exclusão não testa") << "E" << QStringList(5) << "";
        QTest::newRow("i minúsculo não testa") << "i" << QStringList(5) << "";
    }
    void validaAnexo09()
    {
        QFETCH(QString, acao);
        QFETCH(QStringList, valores);
        QFETCH(QString, resposta);
        const QStringList& v = valores;
        QCOMPARE(ValidaAnexo09(acao, QStringLiteral("201603"), QStringLiteral("1"), v[0], v[1],
                               v[2], v[3], v[4]),
                 resposta);
    }

    void validaPrograma()
    {
        banco().executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaPrograma"));
        banco().executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                                       "(bimestre_referencia, codigo, descricao) VALUES "
                                       "('201603', '0012', 'Educação'), ('201602', '0013', 'X')"));
        QCOMPARE(ValidaProgramaAnexo01(QStringLiteral("I"), QStringLiteral("0012"),
                                       QStringLiteral("Educação")),
                 QStringLiteral(" Este programa já existe;"));
        QCOMPARE(
            ValidaProgramaAnexo01(QStringLiteral("I"), QStringLiteral("0013"), QStringLiteral("X")),
            QString());
        QCOMPARE(
            ValidaProgramaAnexo01(QStringLiteral("E"), QStringLiteral("0012"), QStringLiteral("X")),
            QString());
        QCOMPARE(ValidaProgramaAnexo01(QStringLiteral("A"), QStringLiteral(" "), QString()),
                 QStringLiteral(" Informe o Programa;  Informe a  Descrição; "));

        QString resposta;
        {
            TabelaAusente fora(QStringLiteral("ClassificacaoProgramaticaPrograma"));
            resposta = ValidaProgramaAnexo01(QStringLiteral("I"), QStringLiteral("1"),
                                             QStringLiteral("X"));
        }
        QVERIFY(!resposta.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo01 - Classificação "
                                "Programática. Programa") +
                     resposta);
        banco().executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaPrograma"));
    }

    void validaFonte()
    {
        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        banco().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        banco().executa(QStringLiteral("INSERT INTO FontesGovernoMunicipal "
                                       "(idFontesGovernoMunicipal, codigo, descricao) VALUES "
                                       "(9001, '9991', 'Fonte de teste')"));
        banco().executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, "
                                       "FontesGovernoMunicipal_idFontesGovernoMunicipal) VALUES "
                                       "('201603', 9001)"));
        const QString existe = QStringLiteral(" A fonte de recurso já existe.");
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("I"), QStringLiteral("9991"),
                                    QStringLiteral("Fonte")),
                 existe);
        Estado().BimReferenciaAtual = QStringLiteral("201604");
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("I"), QStringLiteral("9991"),
                                    QStringLiteral("Fonte")),
                 QString());
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("I"), QString(), QString()),
                 QStringLiteral(" Informe a Fonte de  Recurso;  Informe a  Descrição da Fonte de  "
                                "Recurso; "));

        // Deleting: revenue lines of the open bimester keep the source.
        banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, "
                                       "Codigo_tabReceitaCodigo, FonteRecursos) VALUES "
                                       "('201602', '1112', '9991')"));
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("E"), QStringLiteral("9991"),
                                    QStringLiteral("Fonte")),
                 QString());
        banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, "
                                       "Codigo_tabReceitaCodigo, FonteRecursos) VALUES "
                                       "('201603', '1112', '9991')"));
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("E"), QStringLiteral("9991"), QString()),
                 QStringLiteral(" Informe a  Descrição da Fonte de  Recurso; Impossível excluir, "
                                "fonte já utilizada no cadastro de receita"));

        // A state body's sources are the state register's.
        Estado().CodigoOrgao = QStringLiteral("G001");
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("I"), QStringLiteral("9991"),
                                    QStringLiteral("Fonte")),
                 QString());
        banco().executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, "
                                       "FontesGovernoEstadual_idFontesGovernoEstadual) VALUES "
                                       "('201603', 1)"));
        QCOMPARE(ValidaFonteAnexo01(QStringLiteral("A"), QStringLiteral("0100000000"),
                                    QStringLiteral("Fonte")),
                 existe);
        QCOMPARE(m_caixas->caixas.size(), 0);

        QString resposta;
        {
            TabelaAusente fora(QStringLiteral("tabReceitaMovimento"));
            resposta = ValidaFonteAnexo01(QStringLiteral("E"), QStringLiteral("9991"),
                                          QStringLiteral("Fonte"));
        }
        QVERIFY(!resposta.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar validar dados do Anexo01 - Cadastro de Fonte de "
                                "Recursos. ") +
                     resposta);

        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        banco().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        banco().executa(QStringLiteral(
            "DELETE FROM FontesGovernoMunicipal WHERE idFontesGovernoMunicipal = 9001"));
    }
};

QTEST_GUILESS_MAIN(TstCriticasRegistros)
#include "tst_criticasregistros.moc"
