#include "ImportacaoAnexo25.h"

#include "annexes/frames/ImportaGenericoComum.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/registers/ArmazemAnexo25.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

namespace {

Layout LayoutDe(QChar tipo)
{
    const auto b = [](const char* nome, int inicio, int tamanho) {
        static const QStringList valores = {QStringLiteral("ValorSuprimento"),
                                            QStringLiteral("valor"),
                                            QStringLiteral("saldoNaoAplicado")};
        const QString n = QString::fromLatin1(nome);
        return valores.contains(n) ? Valor(n, inicio, tamanho) : Bruto(n, inicio, tamanho);
    };
    if (tipo == u'1')
        return {b("NumeroProcesso", 8, 20),
                b("OrgaoBeneficiado", 29, 50),
                b("ObjetoSolicitacao", 79, 50),
                b("FundamentoLegal", 129, 2),
                b("Nome", 131, 50),
                b("CPF", 181, 11),
                b("Matricula", 192, 20),
                b("Funcao", 212, 40),
                b("DataConcessao", 252, 10),
                b("NumeroEmpenho", 262, 12),
                b("ValorSuprimento", 274, 14)};
    if (tipo == u'2')
        return {b("NumeroProcesso", 8, 20),    b("DataEntrega", 29, 10),
                b("dataprazo", 39, 4),         b("valor", 49, 14),
                b("saldoNaoAplicado", 63, 14), b("dataRecolhimento", 77, 10),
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
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid();
}

// The statements of the import, made once from the description: every line runs one.
struct Comandos
{
    QString idConcessao, concessaoDoPeriodo, proximaConcessao, proximaPrestacao;
};

const Comandos& comandos()
{
    static const Comandos c = [] {
        using Descricao25::Nivel;
        const TabelaAnexo& k = Descricao25::Tabela(Nivel::Concessao);
        const TabelaAnexo& p = Descricao25::Tabela(Nivel::Prestacao);
        const QString concessao = Identificador(k.nome);
        const QString id = Identificador(k.campo());
        const QString processo = Identificador(k.coluna(0));
        const QString periodo = Identificador(k.periodo);
        Comandos r;
        r.idConcessao = QStringLiteral("SELECT %1 FROM %2 WHERE TRIM(%3) = ? ORDER BY %1 LIMIT 1")
                            .arg(id, concessao, processo);
        r.concessaoDoPeriodo =
            QStringLiteral("SELECT %1 FROM %2 WHERE TRIM(%3) = ? AND %4 = ? LIMIT 1")
                .arg(id, concessao, processo, periodo);
        r.proximaConcessao =
            QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(id, concessao);
        r.proximaPrestacao = QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                 .arg(Identificador(p.campo()), Identificador(p.nome));
        return r;
    }();
    return c;
}

// The window stores the process trimmed and the file pads it: compared trimmed.
QVariant idConcessao(const Banco& b, const QString& processo)
{
    return b.escalar(comandos().idConcessao, {processo.trimmed()});
}

int Critica(const Banco& b, const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log)
{
    int codigo = 0;
    const auto falta = [&](int n) {
        codigo = n;
        log.grava(QStringLiteral("SUP. FUNDOS - Num. Linha : ") + QString::number(numeroLinha),
                  QString::number(n) + QStringLiteral(" - ") + RetornaMensagem(b, n));
    };
    if (tipo == u'1') {
        if (v(c, "NumeroProcesso").trimmed().isEmpty()) falta(700);
        if (!dataValida(v(c, "DataConcessao"))) falta(702);
        static const QString empenho = ComTabelasAnexo14(
            QStringLiteral("SELECT 1 FROM {empenho} WHERE {notaEmpenho} = ? LIMIT 1"));
        if (b.escalar(empenho, {v(c, "NumeroEmpenho").trimmed()}).isNull()) falta(703);
        if (b.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE codigo = ? LIMIT 1")
                          .arg(Descricao25::TabelaBaseLegal()),
                      {v(c, "FundamentoLegal")})
                .isNull())
            falta(706);
        QString cpf = v(c, "CPF");
        // The field has the 11 digits alone: punctuation in it is a fault.
        if (cpf.contains(u'.') || cpf.contains(u'-') || !ValidaCPF(cpf)) falta(707);
    } else if (tipo == u'2') {
        if (!TextoNumerico(v(c, "dataprazo"))) falta(732);
        if (!dataValida(v(c, "DataEntrega"))) falta(733);
        if (idConcessao(b, v(c, "NumeroProcesso")).isNull()) falta(736);
    }
    return codigo;
}

DataRegistro data(const CamposLinha& c, const char* nome)
{
    return DataRegistro::DoArquivo(DataArquivo(v(c, nome)));
}

qint64 proximo(const Banco& b, const QString& sql)
{
    return b.escalar(sql).toLongLong();
}

void Grava(const Sessao& s, const CamposLinha& c, QChar tipo)
{
    const Banco& b = s.banco;
    const QString bim = s.chavePeriodo();
    if (tipo == u'1') {
        const ConcessaoAnexo25 l{.numeroProcesso = v(c, "NumeroProcesso").trimmed(),
                                 .orgaoBeneficiado = v(c, "OrgaoBeneficiado"),
                                 .objetoSolicitacao = v(c, "ObjetoSolicitacao"),
                                 .fundamentoLegal = v(c, "FundamentoLegal"),
                                 .nome = v(c, "Nome"),
                                 .cpf = v(c, "CPF"),
                                 .matricula = v(c, "Matricula"),
                                 .funcao = v(c, "Funcao"),
                                 .dataConcessao = data(c, "DataConcessao"),
                                 .numeroEmpenho = v(c, "NumeroEmpenho"),
                                 .valorSuprimento = ValorRegra(v(c, "ValorSuprimento"))};
        const EscritorRegistro<ConcessaoAnexo25>& e = EscritorConcessao();
        // The period's advance of the process has the rest rewritten, or is added.
        const QVariant existente =
            b.escalar(comandos().concessaoDoPeriodo, {l.numeroProcesso, bim});
        if (existente.isNull())
            e.insere(b, proximo(b, comandos().proximaConcessao), bim, l);
        else
            e.atualiza(b, existente, l, {e.tabela().coluna(0)});
    } else if (tipo == u'2') {
        const QVariant concessao = idConcessao(b, v(c, "NumeroProcesso"));
        const PrestacaoContasAnexo25 l{.idMovimento =
                                           concessao.isNull() ? 0 : concessao.toLongLong(),
                                       .numeroProcesso = v(c, "NumeroProcesso").trimmed(),
                                       .dataEntrega = data(c, "DataEntrega"),
                                       .dataprazo = NumeroRegra(v(c, "dataprazo").trimmed()),
                                       .valor = ValorRegra(v(c, "valor")),
                                       .saldoNaoAplicado = ValorRegra(v(c, "saldoNaoAplicado")),
                                       .dataRecolhimento = data(c, "dataRecolhimento"),
                                       .dataPrestacao = data(c, "dataPrestacao")};
        EscritorPrestacao().insere(b, proximo(b, comandos().proximaPrestacao), bim, l);
    }
}

} // namespace

ImportadorAnexo ImportadorDoAnexo25(const Sessao& sessao)
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 25 - Suprimento de Fundos");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Suprimento de Fundos");
    i.tagInicio = 2;
    i.tagFim = 4;
    i.tag = [](const QString&) { return QStringLiteral("A25"); };
    i.mensagemConteudo =
        QStringLiteral("O Arquivo selecionado não contém dados de suprimento de fundos.");
    i.colunaSubstituir = 5;
    i.movimento = {Descricao25::TabelaConcessao(),
                   Descricao25::Tabela(Descricao25::Nivel::Concessao).periodo};
    i.apagadas = {i.movimento,
                  {Descricao25::TabelaPrestacao(),
                   Descricao25::Tabela(Descricao25::Nivel::Prestacao).periodo}};
    i.copiadasBancoAnterior = {{Descricao25::TabelaConcessao(), QString()},
                               {Descricao25::TabelaPrestacao(), QString()}};
    i.prefixoLog = QStringLiteral("SP");
    i.primeiraTipo1 = false;
    i.textoFalha = QStringLiteral("Erro Importando Dados do Anexo 25 - ");
    i.layout = LayoutDe;
    i.critica = [b = sessao.banco](const CamposLinha& c, QChar tipo, int numeroLinha,
                                   LogImportacao& log) {
        return Critica(b, c, tipo, numeroLinha, log);
    };
    i.grava = [sessao](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        Grava(sessao, c, tipo);
    };
    return i;
}
