// The free-row register's one display/store pair: a field kept as its code and
// shown with its description (the register keys its rows by it, as Annex 27's
// staff register keys them by the CPF). A row is kept as read or typed, shown
// through mostra, and reaches the store through grava when it is written,
// rewritten or deleted.
#include "annexes/frames/RegistroLivre.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTest>
#include <memory>

using namespace JanelaTeste;

namespace {

enum class Col { Codigo = 1, Nome };

// "7" shows as "7-Sete"; a text already shown so stays as it is.
QVariant mostra(const QVariant& v)
{
    const QString codigo = v.toString().section(QLatin1Char('-'), 0, 0);
    if (codigo == QLatin1String("7")) return QStringLiteral("7-Sete");
    if (codigo == QLatin1String("8")) return QStringLiteral("8-Oito");
    return v;
}

QVariant grava(const QVariant& v)
{
    return v.toString().section(QLatin1Char('-'), 0, 0).trimmed();
}

} // namespace

class TesteGradeRegistro : public QObject, CorpoTeste
{
    Q_OBJECT

    std::unique_ptr<GradeRegistro> m_grade;

    static QString nomeDe(const QString& codigo)
    {
        return banco()
            .escalar(QStringLiteral("SELECT Nome FROM tabTesteCodigo WHERE Codigo = ?"), {codigo})
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        banco().executa(QStringLiteral(
            "CREATE TABLE tabTesteCodigo (BimReferencia TEXT, Codigo TEXT, Nome TEXT)"));
    }

    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabTesteCodigo"});
        banco().executa(QStringLiteral("INSERT INTO tabTesteCodigo VALUES ('201603', '7', 'Ana')"));
        DefinicaoRegistro d;
        d.tabela = QStringLiteral("tabTesteCodigo");
        d.colunaNumero.clear();
        d.camposChave = {0};
        d.campos = {{QStringLiteral("Codigo"), TipoValor::Texto},
                    {QStringLiteral("Nome"), TipoValor::Texto}};
        GradeRegistro::Coluna codigo{{.titulo = QStringLiteral("Código")}};
        codigo.mostra = &mostra;
        codigo.grava = &grava;
        m_grade = std::make_unique<GradeRegistro>(
            RegistroLivre(banco(), d, m_sessao.periodo),
            QList<GradeRegistro::Coluna>{codigo, {{.titulo = QStringLiteral("Nome")}}},
            ExclusaoDaLinha());
        m_grade->show();
        QVERIFY(m_grade->Preenche());
    }

    void cleanup() { m_grade.reset(); }

    void umParDeExibicaoEGravacao()
    {
        QCOMPARE(m_grade->texto(1, Col::Codigo), QStringLiteral("7-Sete"));
        QVERIFY(digita(*m_grade, Grade::LinhaNova, int(Col::Codigo), QStringLiteral("8-Oito")));
        QVERIFY(digita(*m_grade, Grade::LinhaNova, int(Col::Nome), QStringLiteral("Bia")));
        QVERIFY(m_grade->atualiza());
        QCOMPARE(nomeDe(QStringLiteral("8")), QStringLiteral("Bia"));
        QCOMPARE(m_grade->texto(2, Col::Codigo), QStringLiteral("8-Oito"));

        // The row kept as typed is found again by its stored key, rewritten and deleted.
        QVERIFY(digita(*m_grade, 2, int(Col::Nome), QStringLiteral("Bela")));
        QVERIFY(m_grade->atualiza());
        QCOMPARE(textos(), QStringList());
        QCOMPARE(nomeDe(QStringLiteral("8")), QStringLiteral("Bela"));
        QVERIFY(m_grade->defineLinhaAtual(2));
        m_caixas->responde(Resposta::Sim);
        QVERIFY(m_grade->excluiLinha());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabTesteCodigo WHERE Codigo = '8'")),
                 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabTesteCodigo")), 1);

        // Read again, the stored code shows with its description.
        QVERIFY(m_grade->Preenche());
        QCOMPARE(m_grade->quantidadeLinhas(), 1);
        QCOMPARE(m_grade->texto(1, Col::Codigo), QStringLiteral("7-Sete"));
    }
};

VADU_TESTE_JANELAS(TesteGradeRegistro)
#include "tst_graderegistro.moc"
