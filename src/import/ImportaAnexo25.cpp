/*
 * Describes the Annex 25 import, whose file mixes two types of line: type 1 holds a grant of funds
 * and type 2 the accounting for one. The layout, the check and the write each branch on that type,
 * and for any other type the layout is empty and nothing is logged or written. A type 2 line finds
 * its grant by process number, so the grant has to be stored before that line is checked or
 * written.
 */
#include "ImportaAnexo25.h"

#include "ImportaGenericoComum.h"

#include "annexes/descriptions/DescricaoAnexo14.h"
#include "annexes/descriptions/DescricaoAnexo25.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"

namespace {


Layout LayoutDe(QChar tipo)
{
    const auto b = [](const char* nome, int inicio, int tamanho) {
        return Bruto(QString::fromLatin1(nome), inicio, tamanho);
    };
    // The names given here are the keys by which the check and the write ask for the fields, so a
    // rename has to reach all three.
    if (tipo == u'1')
        return {b("NumeroProcesso", 8, 20),    b("OrgaoBeneficiado", 29, 50),
                b("ObjetoSolicitacao", 79, 50), b("FundamentoLegal", 129, 2),
                b("Nome", 131, 50),             b("CPF", 181, 11),
                b("Matricula", 192, 20),        b("Funcao", 212, 40),
                b("DataConcessao", 252, 10),    b("NumeroEmpenho", 262, 12),
                b("ValorSuprimento", 274, 14)};
    if (tipo == u'2')
        return {b("NumeroProcesso", 8, 20), b("DataEntrega", 29, 10),    b("dataprazo", 39, 4),
                b("valor", 49, 14),         b("saldoNaoAplicado", 63, 14), b("dataRecolhimento", 77, 10),
                b("dataPrestacao", 87, 10)};
    return {};
}

QString v(const CamposLinha& c, const char* nome)
{
    return c.value(QString::fromLatin1(nome));
}

bool dataValida(const QString& texto)
{
    const QString t = texto.trimmed();
    // A date must exist in the calendar as well as fit the mask: "31/02/2016" is refused, and so
    // is a blank field.
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid();
}

// The window stores the process trimmed and the file pads it: compared trimmed.
QVariant idConcessao(const QString& processo)
{
    // No period is asked for, so an accounting line can belong to a grant of another bimester.
    // When several rows carry the same process, the lowest idMovimento is taken.
    return Estado().BancoOrgao.escalar(
        QStringLiteral("SELECT idMovimento FROM %1 WHERE TRIM(NumeroProcesso) = ? ORDER BY idMovimento LIMIT 1")
            .arg(Descricao25::TabelaConcessao()),
        {processo.trimmed()});
}

int Critica(const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log)
{
    // Each fault is logged as it is found and the tests go on; the caller gets the code of the
    // last one, or 0 when there was none.
    int codigo = 0;
    const auto falta = [&](int n) {
        codigo = n;
        log.grava(QStringLiteral("SUP. FUNDOS - Num. Linha : ") + QString::number(numeroLinha),
                  QString::number(n) + QStringLiteral(" - ") + RetornaMensagem(n));
    };
    const Banco b = Estado().BancoOrgao;
    if (tipo == u'1') {
        if (v(c, "NumeroProcesso").trimmed().isEmpty()) falta(700);
        if (!dataValida(v(c, "DataConcessao"))) falta(702);
        // Being static, the statement has its table and column names filled in once, at the first
        // type 1 line, and later lines change only the bound value.
        static const QString empenho =
            ComTabelasAnexo14(QStringLiteral("SELECT 1 FROM {empenho} WHERE {notaEmpenho} = ? LIMIT 1"));
        if (b.escalar(empenho, {v(c, "NumeroEmpenho").trimmed()})
                .isNull())
            falta(703);
        if (b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE codigo = ? LIMIT 1").arg(Descricao25::TabelaBaseLegal()),
                      {v(c, "FundamentoLegal")})
                .isNull())
            falta(706);
        QString cpf = v(c, "CPF");
        // The field has the 11 digits alone: punctuation in it is a fault.
        if (cpf.contains(u'.') || cpf.contains(u'-') || !ValidaCPF(cpf)) falta(707);
    } else if (tipo == u'2') {
        if (!TextoNumerico(v(c, "dataprazo"))) falta(732);
        if (!dataValida(v(c, "DataEntrega"))) falta(733);
        // Grava stores this same id in the accounting row as its link to the grant, so a process
        // with no grant is logged here as 736.
        if (idConcessao(v(c, "NumeroProcesso")).isNull()) falta(736);
    }
    return codigo;
}

QVariant valor(const CamposLinha& c, const char* nome)
{
    return QVariant::fromValue(ValorRegra(v(c, nome)));
}

qint64 proximo(const QString& tabela, const char* coluna)
{
    // MAX is null on an empty table and COALESCE makes it 0, so the first id is 1; with 41 as the
    // highest, the next is 42. The number is not reserved: its row must be inserted before the
    // next one is asked for.
    return Estado()
        .BancoOrgao.escalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                .arg(QString::fromLatin1(coluna), tabela))
        .toLongLong();
}

void Grava(const CamposLinha& c, QChar tipo, ContextoLinha&)
{
    const Banco b = Estado().BancoOrgao;
    const QString& bim = Estado().BimReferenciaAtual;
    if (tipo == u'1') {
        // Unlike idConcessao, this search includes the period: a process already granted in
        // another bimester gets a row of its own in the open one, and the earlier row is left as
        // it was.
        const QVariant existente =
            b.escalar(QStringLiteral("SELECT idMovimento FROM %1 WHERE TRIM(NumeroProcesso) = ? AND "
                                     "BimReferencia = ? LIMIT 1")
                          .arg(Descricao25::TabelaConcessao()),
                      {v(c, "NumeroProcesso").trimmed(), bim});
        QVariant id = existente;
        // A new grant is inserted with only its id, process and period. The UPDATE below then
        // fills the remaining columns for new and existing rows alike, so the column list is kept
        // in one place.
        if (existente.isNull()) {
            id = proximo(Descricao25::TabelaConcessao(), "idMovimento");
            b.executa(QStringLiteral("INSERT INTO %1 (idMovimento, NumeroProcesso, BimReferencia) VALUES (?, ?, ?)")
                          .arg(Descricao25::TabelaConcessao()),
                      {id, v(c, "NumeroProcesso").trimmed(), bim});
        }
        b.executa(QStringLiteral("UPDATE %1 SET OrgaoBeneficiado = ?, ObjetoSolicitacao = ?, FundamentoLegal = ?, "
                                 "Nome = ?, CPF = ?, Matricula = ?, Funcao = ?, DataConcessao = ?, "
                                 "NumeroEmpenho = ?, ValorSuprimento = ? WHERE idMovimento = ?")
                      .arg(Descricao25::TabelaConcessao()),
                  {v(c, "OrgaoBeneficiado"), v(c, "ObjetoSolicitacao"), v(c, "FundamentoLegal"), v(c, "Nome"),
                   v(c, "CPF"), v(c, "Matricula"), v(c, "Funcao"), DataArquivo(v(c, "DataConcessao")),
                   v(c, "NumeroEmpenho"), CampoDoValor(valor(c, "ValorSuprimento")), id});
    } else if (tipo == u'2') {
        // There is no search for an existing row here: each type 2 line adds one, so several
        // accountings of the same grant stay as separate rows that share its idMovimento.
        b.executa(QStringLiteral("INSERT INTO %1 (idPrestacao, idMovimento, BimReferencia, DataEntrega, dataprazo, "
                                 "valor, saldoNaoAplicado, dataRecolhimento, dataPrestacao, NumeroProcesso) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(Descricao25::TabelaPrestacao()),
                  {proximo(Descricao25::TabelaPrestacao(), "idPrestacao"), idConcessao(v(c, "NumeroProcesso")), bim,
                   DataArquivo(v(c, "DataEntrega")), NumeroRegra(v(c, "dataprazo").trimmed()),
                   CampoDoValor(valor(c, "valor")), CampoDoValor(valor(c, "saldoNaoAplicado")),
                   DataArquivo(v(c, "dataRecolhimento")), DataArquivo(v(c, "dataPrestacao")), v(c, "NumeroProcesso").trimmed()});
    }
}

} // namespace

ImportadorAnexo ImportadorAnexo25()
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 25 - Suprimento de Fundos");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Suprimento de Fundos");
    // Characters 2 to 4 hold the tag "A25", which carries no period. The bimester written to the
    // rows is therefore the open one taken from Estado(), not one read from the file.
    i.tagInicio = 2;
    i.tagFim = 4;
    i.tag = [] { return QStringLiteral("A25"); };
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de suprimento de fundos.");
    i.colunaSubstituir = 5;
    i.movimento = {Descricao25::TabelaConcessao(), QStringLiteral("BimReferencia")};
    i.apagadas = {i.movimento, {Descricao25::TabelaPrestacao(), QStringLiteral("BimReferencia")}};
    i.copiadasBancoAnterior = {{Descricao25::TabelaConcessao(), QString()}, {Descricao25::TabelaPrestacao(), QString()}};
    i.prefixoLog = QStringLiteral("SP");
    i.primeiraTipo1 = false;
    i.textoFalha = QStringLiteral("Erro Importando Dados do Anexo 25 - ");
    i.layout = LayoutDe;
    i.critica = Critica;
    i.grava = Grava;
    return i;
}
