"""How an outcome that is not a completed design reaches Python."""


class DesignError(Exception):
    """A design that was not possible: .reasons says why, .messages holds the Messages text."""

    def __init__(self, reasons, messages=""):
        self.reasons = list(reasons)
        self.messages = messages
        super().__init__("; ".join(self.reasons) or "The specified design was not possible")


def raise_for(result):
    """ValueError with Vorin's words for a refused value, DesignError for a design not possible."""
    if result.status == "completed":
        return
    if result.status == "refused":
        raise ValueError("; ".join(result.reasons))
    raise DesignError(result.reasons, result.messages)
